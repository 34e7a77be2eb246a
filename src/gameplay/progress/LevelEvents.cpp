/*
 * Listens to the level events of the bus and turns them into pages, level loading, saved progress
 * and rewards. A start opens the game page and loads the level, fetching the level manager first
 * if there is none. A win carries the bulk of the work: it moves the progress on, then feeds the
 * other features from the result. The remaining handlers change no progress, and those that act on
 * a running level do nothing without a level manager.
 */
#include "engine/core/Log.h"
#include "events_collect/turntable/TurntableController.h"
#include "events_collect/weekly/WeeklyTaskController.h"
#include "events_pass/album/CollectController.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/core/Extensions.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "platform/analytics/AdjustEventData.h"
#include "platform/analytics/GameTrackEvent.h"
#include "shop/deposit/DepositController.h"
#include "ui/pages/UIManager.h"

namespace {

// Colour numbers run from 1 to this. Each colour reports to the weekly tasks under the item id
// Nail_0 plus its number, so colour 3 counts as Nail_0 + 3 and the item ids must keep that order.
constexpr int kColours = 10;

/// Feeds the weekly tasks with the screws of the won level: all of them, then each colour, then the nuts and the win.
void CountForWeeklyTasks() {
    WeeklyTaskController& tasks = WeeklyTaskController::instance();
    const int screws = LevelGlobal::MaxNailNum;
    tasks.AddTask(WeeklyTaskType::Level, screws, ToInt(ItemId::Nail_0));
    for (int colour = 1; colour <= kColours; ++colour) {
        const int count = LevelGlobal::CurrentNailNumDic.contains(static_cast<MatchColorType>(colour))
                              ? LevelGlobal::CurrentNailNumDic.at(static_cast<MatchColorType>(colour))
                              : 0;
        if (count > 0) tasks.AddTask(WeeklyTaskType::Level, count, ToInt(ItemId::Nail_0) + colour);
    }
    tasks.AddTask(WeeklyTaskType::Level, screws, ToInt(ItemId::Nutsert));
    tasks.AddTask(WeeklyTaskType::WinGame, 1, 0);
}

}  // namespace

// Must run before start-up opens the first screen, which may publish the level start at once. Each
// handler reads its payload as one fixed type, so a publisher has to send exactly that: a bool for
// pause, a FailType for fail, a LevelExitType for exit. The revive payload is handed on to its
// page unread.
void LevelController::Init() {
    Bus().Register(EventId_Game_LevelStart, this, [this] { LevelStart(); });
    Bus().Register(EventId_Game_LevelPause, this, [this](const Payload& paused) { LevelPause(paused.As<bool>()); });
    Bus().Register(EventId_Game_LevelWin, this, [this] { LevelWin(); });
    Bus().Register(EventId_Game_LevelFail, this, [this](const Payload& why) { LevelFail(why.As<FailType>()); });
    Bus().Register(EventId_Game_LevelRestart, this, [this] { LevelRestart(); });
    Bus().Register(EventId_Game_LevelRevive, this, [this](const Payload& why) { LevelRevive(why); });
    Bus().Register(EventId_Game_LevelNext, this, [this] { LevelNext(); });
    Bus().Register(EventId_Game_LevelExit, this, [this](const Payload& how) { LevelExit(how.As<LevelExitType>()); });
    playerSaveData();
    levelRoundSaveData();
}

float LevelController::LevelProgress() {
    if (LevelGlobal::MaxMatchObjNum <= 0) return 0;
    // Both counts are cast first so that the division keeps its fraction: 3 of 12 boxes gives
    // 0.25.
    return static_cast<float>(LevelGlobal::CurrentMatchObjNum) / static_cast<float>(LevelGlobal::MaxMatchObjNum);
}

void LevelController::LevelStart() {
    // A second start while the level manager is still on its way is ignored; otherwise both would
    // load a level.
    if (isLoading) return;
    Pages().PushView(UIConfig::UIGamePage);
    if (LevelManager::instance) return LevelManager::instance->LoadLevel();
    // Set before the request, since a callback that ran at once would otherwise clear the flag
    // first and leave it set for good.
    isLoading = true;
    LevelStage::WithLevelManager([this](const Ref<LevelManager>& level) {
        isLoading = false;
        level->LoadLevel();
    });
}

void LevelController::LevelPause(bool paused) {
    if (LevelManager::instance) LevelManager::instance->isPause = paused;
}

// The number of the won level is kept aside because the saved level goes up early, while the
// tracking, the album and the win report need the old one. The feature checks further down see the
// new level: a feature that unlocks at 10 is already open when level 9 is won.
void LevelController::LevelWin() {
    PlayerSaveData& player = playerSaveData();
    const int won = player.level;
    GameTrackEvent::TrackEvent("Level_win", {{"level_id", won}});
    player.level = won + 1;
    // The level and the index move first, because CheckRoundata decides from them whether to
    // prepare or enter a round.
    AddCurRoundIndex();
    CheckRoundata();
    ++player.dailyPassDic[std::to_string(TimerUtil::GetCurrentDateStamp())];

    CollectController::instance().SetUnlock(won);
    SkinController::instance().CheckUnlock();
    if (GameManager::IsSystemUnlock(SystemUnlockType::Turntable)) TurntableController::instance().AddCurrentProgress(1);
    Bus().Publish(EventId_SaveAllData);

    ItemController& items = ItemController::instance();
    items.AddItem(ItemId::Nutsert, LevelGlobal::MaxNailNum, "LevelWin", "Purchase");
    if (!DepositController::instance().data().IsBuy && GameManager::IsSystemUnlock(SystemUnlockType::Pig)) {
        items.AddItem(ItemId::Pigge, GlobalConfig::LevelWin_GetPig, "LevelWin", "Purchase");
    }
    PassController& pass = PassController::instance();
    // Activation comes before the progress, so the win that activates the pass is followed by its
    // own step.
    if (pass.IsCanActivatePass()) pass.ActivatePassEvent();
    pass.AddStagingProgress(1);
    CountForWeeklyTasks();
    RaceController::instance().OnLevelWin();

    AdjustEventData::ReportLevelWon(won);
}

void LevelController::LevelFail(FailType failType) {
    Pages().PushView(UIConfig::UIGameFailPage);
    GameTrackEvent::TrackEvent(
        "Level_lose",
        {{"level_id", LevelId()}, {"lose_type", static_cast<int>(failType)}, {"level_progress", LevelProgress()}});
}

void LevelController::LevelRevive(const Payload& reviveAndFail) {
    Pages().PushView(UIConfig::UIGameRevivePage, reviveAndFail);
}

void LevelController::LevelRestart() {
    if (LevelManager::instance) LevelManager::instance->LoadLevel();
}

// Does the same as a restart: LevelWin has already moved the progress on, so loading again is
// enough.
void LevelController::LevelNext() {
    if (LevelManager::instance) LevelManager::instance->LoadLevel();
}

void LevelController::LevelExit(LevelExitType exitType) {
    // Without a level manager the home page is not opened either.
    if (!LevelManager::instance) return;
    LevelManager::instance->LevelExit();
    Pages().PushView(UIConfig::UIHomePage, exitType);
}
