#pragma once

#include "foundation/saves/BaseData.h"

struct TurntableGuaranteInfo {
    int num = 0;  ///< protecting checks left
    int releaseLevel = 0;
    JSON_MEMBERS(num, releaseLevel)
};

struct TurntableSaveData : SaveRecord<TurntableSaveData> {
    OrderedMap<int> progressDic;                                    ///< by wheel: spins ever
    OrderedMap<std::vector<int>> boxCollectDic;                     ///< by wheel: the spin counts whose box is opened
    OrderedMap<TurntableGuaranteInfo> guaranteDic, guaranteBoxDic;  ///< by prize
    int totalCollectNum = 0, totalCollectBoxNum = 0;
    int currentProgress = 0, maxProgress = 5;  ///< levels won towards a free spin
    bool isFree = false, isAutoPop = false;
    OrderedMap<std::vector<int>> collectIdDic;  ///< by wheel: prizes won in this cycle
    JSON_MEMBERS(progressDic, boxCollectDic, guaranteDic, guaranteBoxDic, totalCollectNum, totalCollectBoxNum,
                 currentProgress, maxProgress, isFree, isAutoPop, collectIdDic)
};

struct PuzzlePiece {
    int Id = 0;  ///< 1 to 9
    bool IsCollected = false;
    JSON_MEMBERS(Id, IsCollected)
};

struct Puzzle {
    int Id = 0;
    bool IsRewardClaimed = false, IsCollected = false;
    std::vector<PuzzlePiece> Pieces;
    JSON_MEMBERS(Id, IsRewardClaimed, IsCollected, Pieces)
};

struct PuzzleGroup {
    int Id = 0;
    bool IsRewardClaimed = false, IsCollected = false;
    std::vector<Puzzle> Puzzles;
    JSON_MEMBERS(Id, IsRewardClaimed, IsCollected, Puzzles)
};

struct PuzzleData : SaveRecord<PuzzleData> {
    bool isFirst = true;                   ///< the story has not been shown yet
    OrderedMap<PuzzleGroup> PuzzleGroups;  ///< by group id
    JSON_MEMBERS(isFirst, PuzzleGroups)

    /// Finished pictures over all groups.
    int CountCompletedPuzzles() const {
        int count = 0;
        for (const auto& [key, group] : PuzzleGroups)
            count += static_cast<int>(std::ranges::count_if(group.Puzzles, &Puzzle::IsCollected));
        return count;
    }
    int CountCompletedPuzzleGroups() const {
        return static_cast<int>(
            std::ranges::count_if(PuzzleGroups, [](const auto& entry) { return entry.second.IsCollected; }));
    }
};
