#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"

/// A save as a player has it at some point of the game: the records to give before the start, by class name.
struct PlayerStage {
    std::string name;
    std::vector<std::pair<std::string, Json>> records;
};

inline void PrintTo(const PlayerStage& stage, std::ostream* out) { *out << stage.name; }

/// The last step of a house, from the table as it ships; the game need not have started.
inline int LastHouseStep(int group) {
    static const Json table = ParseJson(ReadFile(ProjectFolder() / "data/Game_BuildCfg.json"));
    int last = 0;
    for (const auto& row : table["game_build"]) {
        if (row["group"] == group) last = std::max(last, row["buildId"].get<int>());
    }
    return last;
}

/// The steps of the houses: every house before `house` finished, that one built up to `step`, the rest untouched.
inline Json HousesBuilt(int house, int step) {
    constexpr int kHouses = 5;
    Json entries = Json::array();
    for (int group = 1; group <= kHouses; ++group) {
        const bool finished = group < house;
        entries.push_back({{"Group", group},
                           {"BuildId", finished         ? LastHouseStep(group)
                                       : group == house ? step
                                                        : 0},
                           {"isComplete", finished ? 1 : 0}});
    }
    return {{"_buildHomeDataProesses", entries}};
}

/// A fresh save; one at level 12 with the first features open and a house begun; and one at level 55 with every
/// feature open, the houses half built, and coins, nuts and props to spend.
inline std::vector<PlayerStage> PlayerStages() {
    return {
        {"Early", {}},
        {"Middle",
         {{"PlayerSaveData", {{"level", 12}, {"itemDic", {{"6", 150}, {"7", 300}, {"1", 1}, {"2", 1}}}}},
          {"BuildHomeData", HousesBuilt(1, 3)}}},
        {"Late",
         {{"PlayerSaveData",
           {{"level", 55},
            {"itemDic", {{"6", 900}, {"7", 4000}, {"1", 3}, {"2", 2}, {"3", 2}, {"4", 2}, {"5", 2}, {"10", 40}}}}},
          {"BuildHomeData", HousesBuilt(3, 4)}}},
    };
}
