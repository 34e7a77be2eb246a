#pragma once

#include "foundation/saves/BaseData.h"

enum class PassState { None, Activated, InBooking };

/// One level of one theme.
struct PassProgress {
    int ThemId = 0, Level = 0, RateProgress = 0;
    bool IsFinish = false, IsNGetReward = false, IsHGetReward = false;
    JSON_MEMBERS(ThemId, Level, RateProgress, IsFinish, IsNGetReward, IsHGetReward)
};

/// Its times are those of TimerUtil::GetServerDateTime.
struct PassData : SaveRecord<PassData> {
    DateTime PassStartTime = kMinDateTime, BookPassStartTime = kMinDateTime;
    int Level = 0;                         ///< the level being filled
    OrderedMap<PassProgress> ProgressDic;  ///< by "theme_level"
    ::PassState PassState = ::PassState::None;
    bool IsBuyPass = false, IsBuyHeightPass = false, IsBuyUpgratePass = false;
    int Theme = 1;
    bool IsShowTips = false;
    OrderedMap<int> StagingProgressDic, BankDic;  ///< by theme
    JSON_MEMBERS(PassStartTime, BookPassStartTime, Level, ProgressDic, PassState, IsBuyPass, IsBuyHeightPass,
                 IsBuyUpgratePass, Theme, IsShowTips, StagingProgressDic, BankDic)

    int& BankProgress() { return BankDic[Theme]; }
    /// Points earned and not yet spent on levels.
    int& StagingProgress() { return StagingProgressDic[Theme]; }

protected:
    Json Properties() override { return {{"BankProgress", BankProgress()}, {"StagingProgress", StagingProgress()}}; }
};
