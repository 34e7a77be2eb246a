#pragma once

#include "foundation/saves/BaseData.h"

struct RaceUserInfo {
    bool isOwn = false;
    int id = 0;  ///< 1 for the player
    bool isComplete = false;
    std::optional<std::string> name;
    int rank = 0, skinId = 0, skinFrameId = 0, passLevel = 0;
    int durationMinute = 0;     ///< of one simulated step
    int64_t lastTimeStamp = 0;  ///< up to when its steps are counted
    std::vector<int> randomPassLevels;
    JSON_MEMBERS(isOwn, id, isComplete, name, rank, skinId, skinFrameId, passLevel, durationMinute, lastTimeStamp,
                 randomPassLevels)
};

struct RaceSaveData : SaveRecord<RaceSaveData> {
    bool isAutoPop = true, isJoin = false, isComplete = false;
    int64_t lastTimeStamp = 0;  ///< the end of the race day that this record is for
    int startLevel = 0, endLevel = 0, lastRank = 0;
    std::vector<RaceUserInfo> raceUserInfos;
    JSON_MEMBERS(isAutoPop, isJoin, isComplete, lastTimeStamp, startLevel, endLevel, lastRank, raceUserInfos)
};
