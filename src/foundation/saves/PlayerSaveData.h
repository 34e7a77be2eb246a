#pragma once

#include "foundation/saves/BaseData.h"

struct DailyRankingData {
    int baseChallengeNum = 0;  ///< drawn once a day
    int totalRankingPassNum = 0;
    JSON_MEMBERS(baseChallengeNum, totalRankingPassNum)
};

/// The main record. Some members are no longer used, and stay because saves hold them.
struct PlayerSaveData : SaveRecord<PlayerSaveData> {
    bool noAd = false;
    bool openMusic = true, openSound = true, openVibrate = true, openRorate = true;
    OrderedMap<int> itemDic;     ///< by item id: the count held
    OrderedMap<int> itemUseDic;  ///< by item id: the sum ever added
    int itemPropUseCount = 0;
    std::vector<int> collectUnlockList;  ///< album pictures
    int level = 1;
    int areaId = -1;
    OrderedMap<int> dailyPassDic;  ///< by day stamp: levels won
    DailyRankingData dailyRankingData;
    std::vector<int> skinUnlockList{1};
    int currentSkinId = 1;
    OrderedMap<int> guideDic;  ///< finished tutorial steps
    int isByteLeftBarCollected = 0, autoReview = 0, isFirstPlay = 0;
    std::vector<int> interList;          ///< levels that showed an interstitial
    OrderedMap<int> systemUnlockDic;     ///< features whose unlock was announced
    std::string first_login_time = "0";  ///< Unix seconds
    std::string last_login_time = "0";   ///< a day stamp
    int total_ad_num = 0, continuous_login_day = 0, total_login_day = 0;
    int cur_round = 1;
    std::string uname, uid;
    JSON_MEMBERS(noAd, openMusic, openSound, openVibrate, openRorate, itemDic, itemUseDic, itemPropUseCount,
                 collectUnlockList, level, areaId, dailyPassDic, dailyRankingData, skinUnlockList, currentSkinId,
                 guideDic, isByteLeftBarCollected, autoReview, isFirstPlay, interList, systemUnlockDic,
                 first_login_time, last_login_time, total_ad_num, continuous_login_day, total_login_day, cur_round,
                 uname, uid)
};

struct RoundData {
    std::vector<int> cacheLev;  ///< level rows, in the order of play
    int roundLevIndex = 0;
    JSON_MEMBERS(cacheLev, roundLevIndex)
};

struct LevelRoundSaveData : SaveRecord<LevelRoundSaveData> {
    OrderedMap<RoundData> levelData;  ///< by round, from 2
    JSON_MEMBERS(levelData)
};

/// Only loaded and saved: nothing starts a sign-in.
struct DailySiginSaveData : SaveRecord<DailySiginSaveData> {
    int day = 1;
    std::optional<std::string> siginTime;
    int siginState = 0;
    JSON_MEMBERS(day, siginTime, siginState)
};
