#pragma once

#include <deque>

#include "foundation/saves/BaseData.h"

/// How far one house is built.
struct BuildHomeDataProess {
    int BuildId = 0;  ///< the last step completed
    int isComplete = 0, isGetReward = 0;
    int Group = 0;
    int CostMoney = 0;                            ///< nuts paid into the next step
    OrderedMap<std::string> BuildIdCostMoneyDic;  ///< by step: nuts paid, as text
    JSON_MEMBERS(BuildId, isComplete, isGetReward, Group, CostMoney, BuildIdCostMoneyDic)
};

struct BuildHomeData : SaveRecord<BuildHomeData> {
    /// A deque, so that a house may hold on to its entry while others are added.
    std::deque<BuildHomeDataProess> _buildHomeDataProesses;
    JSON_MEMBERS(_buildHomeDataProesses)
};
