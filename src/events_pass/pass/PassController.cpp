/*
 * Runs the battle pass as a small state machine over the saved PassData: an active cycle, a booked
 * pause, then the next theme's cycle. A coroutine started by Init ticks once a second and compares
 * server time with the saved times, so the state rests on stored data and not on a running timer.
 * Level records sit in ProgressDic under keys of theme and level, and activation rebuilds those of
 * the current theme from the table. Before Init the state reads as None, and activation and
 * booking are refused.
 */
#include "events_pass/pass/PassController.h"

#include <algorithm>

#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/startup/GameManager.h"

namespace {

DateTime Now() { return TimerUtil::GetServerDateTime(); }

}  // namespace

void PassController::Init() {
    // Without a record of this type the state reads as None and the monitor loop ends before its
    // first tick.
    isInitialized = dynamic_cast<PassData*>(&DataSaveManager::instance().GetData("PassData")) != nullptr;
    Bus().Register(Shop_BuyCharge, this, [this](const Payload& parm) { CheckBuyPass(parm); });
    // Loaded before the monitor starts, since its first tick may already activate a cycle and read
    // the rows.
    Table().LoadCfg();
    Run(MonitorPassStateAsync());
}

PassData& PassController::passData() const { return Saved<PassData>(); }

Game_PassCfgReader& PassController::Table() { return *ConfigData::game_pass; }

Task PassController::MonitorPassStateAsync() {
    while (isInitialized) {
        MonitorTick();
        co_await RealSeconds(1);
    }
}

// An ended cycle and the next start never fall in one tick, and missed time is not caught up: after a long absence
// the next cycle is booked a day after the tick that finds the old one over.
void PassController::MonitorTick() {
    const PassData& data = passData();
    if (data.PassState == PassState::InBooking && Now() >= data.BookPassStartTime) {
        ActivatePassEvent();
    } else if (data.PassState == PassState::Activated && !IsInCurrentCycle()) {
        // The order matters: the reset leaves the state at None, booking turns it into InBooking,
        // and then the theme moves on. BankTheme relies on that pairing when it steps back one
        // theme during the pause.
        ResetPassCycle();
        SchedulePassForNextDay();
        SwitchToNextTheme();
    }
    OnTimeChane();
}

void PassController::SetPassTheme(int theme) {
    if (passData().Theme == theme) return;
    passData().Theme = theme;
    passData().SaveData();
}

PassState PassController::GetCurrentPassState() const { return isInitialized ? passData().PassState : PassState::None; }

bool PassController::CheckIsMaxLevel() const { return passData().Level >= Table().GetMaxLevelByTheme(PassTheme()); }

std::string PassController::GetProgressKey(int theme, int level) { return fmt::format("{}_{}", theme, level); }

// Asking for a missing record is a write: it is created and saved, and for level 0 the player's
// level may move too.
PassProgress& PassController::GetProgressByStep(int theme, int level) {
    PassData& data = passData();
    const std::string key = GetProgressKey(theme, level);
    if (data.ProgressDic.contains(key)) return data.ProgressDic[key];
    PassProgress& progress = data.ProgressDic[key];
    progress = {.ThemId = theme, .Level = level};
    if (level == 0) {
        // The first row is a starting gift, open at once when it takes no points.
        const auto first = Table().GetCfgByThemIdAndLevel(data.Theme, 0);
        if (first && first->Rate == 0) progress.IsFinish = true;
        // Activation sets Level to 0 and then rebuilds the records, so making the level 0 record
        // is what puts a new cycle on level 1.
        if (data.Level == 0) data.Level = 1;
    }
    data.SaveData();
    return progress;
}

PassProgress* PassController::GetCurrentProgress() const {
    PassData& data = passData();
    const std::string key = GetProgressKey(data.Theme, data.Level);
    return data.ProgressDic.contains(key) ? &data.ProgressDic[key] : nullptr;
}

// The pointers lead into ProgressDic itself, so a claim marked through one reaches the saved
// record. They must not be kept across ClearCurThemeProgress, which erases the entries.
std::vector<PassProgress*> PassController::GetAllProgressByTheme() const {
    std::vector<PassProgress*> records;
    for (auto& [key, progress] : passData().ProgressDic) {
        if (progress.ThemId == PassTheme()) records.push_back(&progress);
    }
    return records;
}

// Looks in the current theme whatever the record's ThemId says, so pass only records of that
// theme.
Checked<const Game_PassCfg> PassController::GetConfigByProgress(const PassProgress& passProgress) const {
    return Table().GetCfgByThemIdAndLevel(PassTheme(), passProgress.Level);
}

// The end is exclusive: with 14 days, the cycle is over at exactly 14 days. It looks at time
// alone, and ResetPassCycle also sets the start to now, so callers check PassState as well.
bool PassController::IsInCurrentCycle() const { return Now() - passData().PassStartTime < cycleDuration; }

bool PassController::IsInCooldown() const { return Now() < passData().BookPassStartTime; }

TimeSpan PassController::GetRemainingPassTime() const {
    if (GetCurrentPassState() != PassState::Activated) return TimeSpan::zero();
    return cycleDuration - (Now() - passData().PassStartTime);
}

TimeSpan PassController::GetRemainingCooldownTime() const {
    if (!isInitialized || !IsInCooldown()) return TimeSpan::zero();
    return passData().BookPassStartTime - Now();
}

// Each track counts separately: three finished levels with nothing claimed give 3, or 6 with the
// premium track open.
int PassController::GetAllCanGetRewardCount() const {
    int count = 0;
    for (const PassProgress* progress : GetAllProgressByTheme()) {
        if (!progress->IsFinish) continue;
        if (!progress->IsNGetReward) ++count;
        if (!progress->IsHGetReward && IsPremiumOpen()) ++count;
    }
    return count;
}

bool PassController::IsCanActivatePass() const {
    const PassData& data = passData();
    if (GameManager::IsSystemUnlock(SystemUnlockType::Pass, false) && data.PassState == PassState::None) return true;
    return data.PassState == PassState::InBooking && Now() >= data.BookPassStartTime;
}

void PassController::ActivatePassEvent() {
    if (!isInitialized) return LogManager::LogWarning("通行证数据未初始化，无法激活通行证！");
    PassData& data = passData();
    if (data.PassState == PassState::Activated && IsInCurrentCycle())
        return LogManager::Log("通行证已经在激活状态中。");
    data.PassStartTime = Now();
    data.BookPassStartTime = kMinDateTime;
    // The minimum date makes IsInCooldown false for the whole cycle.
    data.Level = 0;
    // Purchases and the introduction last for one cycle. Staged and bank points are not touched
    // here.
    data.IsBuyPass = data.IsBuyHeightPass = data.IsBuyUpgratePass = data.IsShowTips = false;
    // Must come before the rebuild: GetProgressByStep returns an existing record unchanged, so old
    // finished and claimed marks would carry over.
    ClearCurThemeProgress();
    for (const Game_PassCfg* row : Table().FindAllCffByTheme(data.Theme)) GetProgressByStep(data.Theme, row->Level);
    data.PassState = PassState::Activated;
    LogManager::Log(fmt::format("通行证新周期开始，主题 {}", data.Theme));
    OnPassActive();
    // The saves made while the records were rebuilt came before PassState changed; this one stores
    // the activation.
    data.SaveData();
}

void PassController::ClearCurThemeProgress() {
    // The underscore ends the theme number, so theme 1 matches "1_3" but not "11_3".
    const std::string prefix = fmt::format("{}_", PassTheme());
    // Keys are gathered first, because erasing inside the loop would invalidate its iterator.
    std::vector<std::string> stale;
    for (const auto& [key, progress] : passData().ProgressDic) {
        if (key.starts_with(prefix)) stale.push_back(key);
    }
    for (const std::string& key : stale) passData().ProgressDic.erase(key);
}

void PassController::ResetPassCycle() {
    PassData& data = passData();
    data.PassStartTime = Now();
    data.Level = 0;
    data.PassState = PassState::None;
    LogManager::Log("通行证周期已重置。");
    data.SaveData();
}

void PassController::SchedulePassForNextDay() {
    const DateTime at = Now() + cooldownDuration;
    SchedulePassActivation(at);
    LogManager::Log(fmt::format("已预定在 {} 激活通行证。", TimerUtil::GetDateTimeFormatJson(at)));
}

void PassController::SchedulePassActivation(DateTime activationTime) {
    if (!isInitialized) return LogManager::LogWarning("通行证数据未初始化，无法预定激活通行证！");
    // A refused time leaves the state as it was, so the pause is booked only if cooldownDuration
    // is above zero.
    if (activationTime <= Now()) return LogManager::LogWarning("预定激活时间必须在当前时间之后！");
    passData().BookPassStartTime = activationTime;
    passData().PassState = PassState::InBooking;
    LogManager::Log(fmt::format("通行证已预定在 {} 激活。", TimerUtil::GetDateTimeFormatJson(activationTime)));
    passData().SaveData();
}

int PassController::SwitchToNextTheme() {
    const std::vector<int>& themes = Table().GetAllThemes();
    if (themes.empty()) {
        LogManager::LogWarning("没有找到可用的通行证主题！");
        return PassTheme();
    }
    const int old = PassTheme();
    const auto at = std::ranges::find(themes, old);
    if (at == themes.end()) {
        LogManager::LogWarning(fmt::format("当前主题 {} 无效，重置为第一个可用主题", old));
        SetPassTheme(themes.front());
        return PassTheme();
    }
    // With themes 1, 2 and 3 and the current one 3, at index 2, (2 + 1) % 3 gives index 0, theme
    // 1. A single theme follows itself, and SetPassTheme then saves nothing.
    SetPassTheme(themes[(at - themes.begin() + 1) % themes.size()]);
    LogManager::Log(fmt::format("通行证主题已切换: {} -> {}", old, PassTheme()));
    return PassTheme();
}
