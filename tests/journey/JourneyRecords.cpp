// The journey's records: the save that a stage starts from when it runs on its own, and what the whole has earned.
#include <numeric>

#include "engine/core/Files.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PassData.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "home/decoration/BuildHomeController.h"
#include "ingame/tutorial/GuideType.h"
#include "journey/Journey.h"

namespace {

/// The nuts that the journey has earned by the start of each stage, as the whole journey counts them.
const std::map<int, int> kNutsEarnedBefore = {{16, 0}, {31, 0}, {46, 0}};
/// The region that the journey picks for the ranking.
constexpr int kArea = 3;
/// The avatar table's way of unlocking by the level reached.
constexpr int kByLevel = 0;

/// The houses' steps as the build page pays for them: house by house, step by step.
Json HousesBuiltWith(int nuts) {
    const Json table = ParseJson(ReadFile(ProjectFolder() / "data/Game_BuildCfg.json"))["game_build"];
    Json houses = Json::array();
    for (int group = 1; group <= 5 && nuts > 0; ++group) {
        Json house{{"Group", group}, {"BuildId", 0}, {"CostMoney", 0}, {"BuildIdCostMoneyDic", Json::object()}};
        bool whole = true;
        for (const Json& row : table) {
            if (row["group"] != group || row["buildId"] == 0) continue;
            const int cost = row["enableCost"];
            const int paid = std::min(nuts, cost);
            nuts -= paid;
            if (paid < cost) {
                house["CostMoney"] = paid;
                whole = false;
                break;
            }
            house["BuildId"] = row["buildId"];
            house["BuildIdCostMoneyDic"][std::to_string(row["buildId"].get<int>())] = std::to_string(cost);
        }
        if (whole) house.update({{"isComplete", 1}, {"isGetReward", 1}});
        houses.push_back(house);
    }
    return houses;
}

/// The avatars that come with the levels, up to the one to play.
std::vector<int> AvatarsBy(int level) {
    std::vector<int> avatars;
    for (const Json& row : ParseJson(ReadFile(ProjectFolder() / "data/Game_SkinCfg.json"))["game_skin"]) {
        if (row["unlock_type"] == kByLevel && row["unlock_param"] < level) avatars.push_back(row["id"]);
    }
    return avatars;
}

}  // namespace

void Journey::GiveTheSaveBefore(const Stage& stage) {
    const int won = stage.first - 1;
    std::vector<int> pictures(static_cast<size_t>(won));
    std::iota(pictures.begin(), pictures.end(), 1);
    Json guides = Json::object();
    for (int step = static_cast<int>(GuideType::Step1); step <= static_cast<int>(GuideType::BHStep4); ++step) {
        guides[std::to_string(step)] = 1;
    }
    Json announced = Json::object();
    for (int feature = 0; feature <= static_cast<int>(SystemUnlockType::UnlimitSupply); ++feature) {
        announced[std::to_string(feature)] = 1;
    }
    GiveRecord("PlayerSaveData", {{"level", stage.first},
                                  {"collectUnlockList", pictures},
                                  {"guideDic", guides},
                                  {"systemUnlockDic", announced},
                                  {"autoReview", 1},
                                  {"areaId", kArea},
                                  {"uname", kPlayerName},
                                  {"currentSkinId", kWornAvatar},
                                  {"skinUnlockList", AvatarsBy(stage.first)},
                                  {"first_login_time", std::to_string(kFirstNoon)}});
    GiveRecord("BuildHomeData", {{"_buildHomeDataProesses", HousesBuiltWith(kNutsEarnedBefore.at(stage.first))}});
}

void Journey::CheckTheRecords() {
    const int64_t lastDay = Stages().back().firstDay + kDaysBetweenSessions * 5;
    Start({"--now", std::to_string(kFirstNoon + lastDay * kDay)});
    const int rows = LevelsInTheTable();
    LevelController& levels = LevelController::instance();
    EXPECT_EQ(levels.LevelId(), LastLevel() + 1);
    levels.GetRealid();
    EXPECT_EQ(levels.GetCurRound(), 2) << "the replay round is under way";

    EXPECT_TRUE(BuildHomeController::instance().IsUpgradeAll()) << "every house is built";

    const PlayerSaveData& player = Saved<PlayerSaveData>();
    std::vector<int> everyPicture(static_cast<size_t>(rows));
    std::iota(everyPicture.begin(), everyPicture.end(), 1);
    std::vector<int> pictures = player.collectUnlockList;
    std::ranges::sort(pictures);
    EXPECT_EQ(pictures, everyPicture) << "one album picture for each level";

    for (const int avatar : AvatarsBy(player.level)) {
        EXPECT_TRUE(SkinController::instance().IsUnlock(avatar)) << "avatar " << avatar;
    }
    EXPECT_EQ(player.uname, kPlayerName);
    EXPECT_EQ(player.currentSkinId, kWornAvatar);
    EXPECT_GE(Saved<PassData>().Theme, 2) << "the pass has moved on to a later season";
    TakeErrors();
}
