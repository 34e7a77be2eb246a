/*
 * Declares the stored state of the weekly tasks and of the supply chain; the initial values here
 * are what a player without a stored record starts with.
 */
#pragma once

#include "foundation/saves/BaseData.h"

// Not a record of its own: it has no storage key and is saved inside currentInfoList.
struct WeeklyTaskInfo {
    int id = 0;
    std::string key;
    int curNum = 0, maxNum = 0;
    bool isCollect = false;
    JSON_MEMBERS(id, key, curNum, maxNum, isCollect)
};

// A new member must also be added to JSON_MEMBERS, or it falls back to its default at the next
// load.
struct WeeklyTaskSaveData : SaveRecord<WeeklyTaskSaveData> {
    int round = 0;
    int64_t dailyZeroStampEnd = 0, weeklyZeroStampEnd = 0;
    int group = 1;
    std::vector<WeeklyTaskInfo> currentInfoList;
    std::vector<int> collectIds;
    int boxProgress = 0;  ///< points, 0 to 100
    std::vector<int> boxCollectCacheList, boxCollectList;
    bool progressChanged = false;
    JSON_MEMBERS(round, dailyZeroStampEnd, weeklyZeroStampEnd, group, currentInfoList, collectIds, boxProgress,
                 boxCollectCacheList, boxCollectList, progressChanged)
};

struct UnlimitSupplySaveData : SaveRecord<UnlimitSupplySaveData> {
    int64_t endTimeStamp = 0, nextStartTime = 0, lastRestDataTime = 0;
    int curSupplyId = 1;  ///< the place in the chain
    int curScore = 0;     ///< points towards the box
    int level = 0;        ///< packs taken
    bool isOpenView = false;
    JSON_MEMBERS(endTimeStamp, nextStartTime, lastRestDataTime, curSupplyId, curScore, level, isOpenView)
};
