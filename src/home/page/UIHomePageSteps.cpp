// The entry sequence of the home page: after each open, every feature that is due gets its turn, one at a time.
// Each step takes its decision when it starts; a step that opens a page waits until that page has closed.
#include "events_collect/turntable/HomeTurntableBtn.h"
#include "events_collect/turntable/TurntableController.h"
#include "events_collect/weekly/WeeklyTaskController.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/HomePassBtn.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/race/RaceTypes.h"
#include "foundation/core/Logging.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "home/build/HomeBuildBtn.h"
#include "home/decoration/BuildHomeController.h"
#include "home/page/UIHomePage.h"
#include "ingame/tutorial/GuideController.h"
#include "shop/deposit/DepositController.h"
#include "shop/deposit/UIDepositPage.h"
#include "shop/purchase/ShopController.h"
#include "ui/badges/RedPointController.h"
#include "ui/pages/UIManager.h"

namespace {

/// Seconds between the build step of the tutorial and its way back to the start button.
constexpr float kBeforeBackToStartSeconds = 1.2f;
/// The starter pack's shop row, offered by itself from level 11 and every fifth level after.
constexpr int kStarterPack = 4002;
constexpr int kStarterFirstLevel = 11, kStarterEvery = 5;

bool IsGuideDone(GuideType step) { return GuideController::instance().IsCompleteGuide(step); }

}  // namespace

Task UIHomePage::ShowAndWait(const char* page, Payload data) {
    Pages().PushView(page, std::move(data));
    co_await Pages().UntilClosed(page);
}

Task UIHomePage::ProcedureAll(bool isFirstEnteringGame, LevelExitType levelExitType) {
    co_await PlayUnlockSystemAnim(isFirstEnteringGame, levelExitType);
    co_await PlayWinAnim(isFirstEnteringGame, levelExitType);
}

Task UIHomePage::PlayUnlockSystemAnim(bool /*isFirstEnteringGame*/, LevelExitType levelExitType) {
    co_await CheckBuildHomeUnLock();
    co_await ProcedureShopPassTips(levelExitType);
}

Task UIHomePage::PlayWinAnim(bool isFirstEnteringGame, LevelExitType levelExitType) {
    co_await ProcedureHomeBtnPass(isFirstEnteringGame, levelExitType);
    co_await ProcedureCheckPassBank();
    co_await ProcedurePig();
    co_await ProcedureRace();
    co_await ProcedureWeeklyTask();
    co_await ProcedureTurntable(levelExitType);
    co_await ProcedureStarterPackShow();
}

// The houses open at their level: announced once, then the tutorial leads from the build button onto the
// decoration page and back to the start button.
Task UIHomePage::CheckBuildHomeUnLock() {
    if (LevelController::instance().GetRealLevId() < GameManager::GetSystemUnlockLevel(SystemUnlockType::Build)) {
        co_return;
    }
    const Ref<HomeBtn> build = BuildBtn();
    if (!GameManager::IsSystemUnlockCache(SystemUnlockType::Build)) {
        BuildHomeController::instance().UnlockBuildSystem();
        if (const Ref<HomeBuildBtn> button = build.As<HomeBuildBtn>()) button->UnlockAnim();
        GameManager::SetSystemUnlockCache(SystemUnlockType::Build);
    }
    // The tutorial points at the build button, so it waits for a page that has one.
    if (!build || !IsGuideDone(GuideType::BHStep1) || IsGuideDone(GuideType::BHStep2)) co_return;
    GuideController::instance().ShowGuide(GuideType::BHStep2);
    co_await Until([] { return IsGuideDone(GuideType::BHStep2); });
    co_await Until([] { return Pages().HasUI(UIConfig::UIBuildHomePage); });
    GuideController::instance().ShowGuide(GuideType::BHStep3);
    co_await Until([] { return IsGuideDone(GuideType::BHStep3); });
    co_await Seconds(kBeforeBackToStartSeconds);
    GuideController::instance().ShowGuide(GuideType::BHStep4);
}

Task UIHomePage::ProcedureShopPassTips(LevelExitType levelExitType) {
    if (levelExitType == LevelExitType::None) co_await PassController::instance().ProcedureShopPassTips();
}

// After a win the pass button fills with the point just earned.
Task UIHomePage::ProcedureHomeBtnPass(bool /*isFirstEnteringGame*/, LevelExitType levelExitType) {
    if (levelExitType != LevelExitType::Win) co_return;
    const Ref<HomePassBtn> button = GetHomeBtn<HomePassBtn>();
    if (button && button->node->IsActiveInHierarchy()) co_await button->PlayProgressAnim();
}

Task UIHomePage::ProcedureCheckPassBank() { co_await PassController::instance().CheckBankReward(); }

// The visit that first finds the piggy bank unlocked only announces it. On later visits a full bank opens its page
// by itself, at most once a day, and the sequence goes on when that page closes.
Task UIHomePage::ProcedurePig() {
    DepositController& bank = DepositController::instance();
    const bool full = int64_t{bank.Process()} + bank.CacheProcess() >= DepositController::FullVal();
    bool due = false;
    if (GameManager::IsSystemUnlock(SystemUnlockType::Pig) &&
        !GameManager::IsSystemUnlockCache(SystemUnlockType::Pig)) {
        GameManager::SetSystemUnlockCache(SystemUnlockType::Pig);
    } else {
        due = full && bank.CheckShowTime();
    }
    RedPointController::instance().SetPoint(RedPoint::Key::SystemUnlock_Pig, full, 0);
    if (due) {
        procedureEnter = true;
        UIDepositPageVo vo;
        vo.openTrackEvent = 1;
        vo.OnClosed = WhileAlive([this] { procedureEnter = false; });
        Pages().PushView(UIConfig::UIDepositPage, vo);
        bank.SetShowTime();
        co_await Until([this] { return !procedureEnter; });
    }
    FerolinLogger::Log(TAG, "ProcedurePig Done...");
}

// A player who has joined only sees the standings move; one who has not is invited once a day. The result page
// follows whenever the race has been decided, and a race that the player won before midnight is paid after it too,
// before the new day's race takes its place.
Task UIHomePage::ProcedureRace() {
    RaceController& race = RaceController::instance();
    if (!race.IsShowUI() && !race.IsResultOwed()) {
        FerolinLogger::Log(TAG, "ProcedureRace Done...");
        co_return;
    }
    const bool autoPop = race.IsAutoPop();
    if (race.IsJoin()) {
        race.UpdateRank();
    } else if (autoPop) {
        race.SetAutoPop();
        co_await ShowAndWait(UIConfig::UIRaceJoinPage);
        // Joining opens the race itself; the steps after this one wait until the player has left it, rather than
        // open over it.
        co_await NextFrame();
        if (Pages().IsShowView(UIConfig::UIRacePage) || Pages().IsLoading(UIConfig::UIRacePage))
            co_await Pages().UntilClosed(UIConfig::UIRacePage);
    }
    if (RaceController::instance().CheckRaceComplete()) {
        UIRacePageVo result;
        result.state = UIRacePageVo::kResult;
        co_await ShowAndWait(UIConfig::UIRacePage, result);
        race.UpdateData();
    }
    FerolinLogger::Log(TAG, "ProcedureRace Done...");
}

Task UIHomePage::ProcedureWeeklyTask() {
    if (GameManager::IsSystemUnlock(SystemUnlockType::WeeklyTask) &&
        !GameManager::IsSystemUnlockCache(SystemUnlockType::WeeklyTask)) {
        Pages().PushView(UIConfig::UIWeeklyTaskPage);
        GameManager::SetSystemUnlockCache(SystemUnlockType::WeeklyTask);
        co_await Pages().UntilClosed(UIConfig::UIWeeklyTaskPage);
    }
    FerolinLogger::Log(TAG, "ProcedureWeeklyTask Done...");
}

// A full turntable opens its wheel by itself on a fresh cycle; while no free spin is owed after that, the button's
// bubble says how many wins are still needed.
Task UIHomePage::ProcedureTurntable(LevelExitType /*levelExitType*/) {
    TurntableController& turntable = TurntableController::instance();
    if (turntable.IsAutoPop()) {
        turntable.ClearCollectTurntableIdsDic();
        turntable.SetAutoPop();
        co_await ShowAndWait(UIConfig::UIGameWinTurnTablePage);
    }
    if (!turntable.IsFree()) {
        if (const Ref<HomeTurntableBtn> button = GetHomeBtn<HomeTurntableBtn>()) button->PlayTipsAnim();
    }
    FerolinLogger::Log(TAG, "ProcedureTurntable Done...");
}

// Not waited for: the sequence ends as the offer opens.
Task UIHomePage::ProcedureStarterPackShow() {
    const int level = LevelController::instance().LevelId();
    const auto row = ConfigData::game_shop->GetById(kStarterPack);
    if (row && ShopController::instance().CheckCanBuy(*row) && level >= kStarterFirstLevel &&
        (level - kStarterFirstLevel) % kStarterEvery == 0) {
        Pages().PushView(UIConfig::UIStarterPackPage);
    }
    co_return;
}

// Before the race, the weekly tasks bring their week up to date, and after it the turntable gives its first free
// spin on the visit that finds it unlocked.
void UIHomePage::UpdateProcedureData() {
    WeeklyTaskController::instance().UpdateData();
    RaceController::instance().UpdateData();
    if (GameManager::IsSystemUnlock(SystemUnlockType::Turntable) &&
        !GameManager::IsSystemUnlockCache(SystemUnlockType::Turntable)) {
        GameManager::SetSystemUnlockCache(SystemUnlockType::Turntable);
        TurntableController::instance().FillCurrentProgress();
    }
}
