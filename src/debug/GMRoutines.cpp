// The panel's commands that run over several frames.
#include "debug/UIGMPage.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/settings/LevelGlobal.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/progress/LevelEnums.h"
#include "home/build/HomeBuildBtn.h"
#include "home/build/UIBuildHomePage.h"
#include "home/decoration/BuildHomeController.h"
#include "home/page/UIHomePage.h"
#include "ingame/hud/UIGamePage.h"
#include "ingame/result/UIGameWinPage2.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"
#include "ui/reward/UIRewardFlyPage.h"

namespace {

constexpr double kLevelLoadLimit = 1;  ///< seconds a level may take to load in the check
// Paid in once before the tapping starts, so it also limits how long the build loop can run.
constexpr int kBuildNuts = 999'999;
constexpr float kCollectDelay = 0.5f;

}  // namespace

// Announces a win without the level being played, then shows the result pages. The screen stays
// blocked from the third event to the last line, so any early return added between them must
// publish the unblock too.
Task UIGMPage::WinNow() {
    Bus().Publish(EventId_Game_LevelWin);
    Bus().Publish(EventId_Game_UpdateLayerItem);
    Bus().Publish(EventId_ScreenBlock);
    HideBody();
    // The puzzle flag is read only after this step, so a change made meanwhile still counts.
    co_await PhysicsStep();
    if (LevelGlobal::IsCollectPuzzleCube) {
        Pages().PushView(UIConfig::UIPuzzleResultPanel);
        // Holds the win page back until the puzzle panel has closed, so the two appear one after
        // the other.
        co_await Pages().UntilClosed(UIConfig::UIPuzzleResultPanel);
    }
    Pages().PushView(UIConfig::UIGameWinPage3);
    Bus().Publish(EventId_ScreenUnblock);
}

// Restarts the game on each row's level in turn and logs whether it loaded in time. The level id
// stays at the last row afterwards.
Task UIGMPage::CheckAllLevels() {
    for (const Checked<Game_LevelCfg>& row : GlobalConfig::LevelCfgs) {
        const int id = row->id;
        LevelController::instance().SetLevelId(id);
        Bus().Publish(EventId_Game_LevelRestart);
        // Without this reset, the true left by the previous level would end the wait at once.
        GlobalConfig::LoadComplete = false;
        // A wait begun at 12.0 seconds gives up at 13.0. Either condition ends it, and the flag
        // then tells which one did.
        const double giveUpAt = Time::RealNow() + kLevelLoadLimit;
        co_await Until([giveUpAt] { return GlobalConfig::LoadComplete || Time::RealNow() >= giveUpAt; });
        if (GlobalConfig::LoadComplete) {
            Log::Info(fmt::format("成功加载关卡{0}", id));
        } else {
            Log::Error(fmt::format("第{0}关加载失败", id));
        }
    }
}

// Leaves a running level, goes to the build page and taps its button once per physics step until
// all is upgraded. The screen is blocked throughout.
Task UIGMPage::BuildAllHouses() {
    HideBody();
    Bus().Publish(EventId_ScreenBlock);
    if (Pages().IsShowView(UIConfig::UIGamePage)) {
        Bus().Publish(EventId_Game_LevelExit, LevelExitType::Exit);
        // The exit is only requested by the event, so the routine waits for the page to go.
        co_await Until([] { return !Pages().IsShowView(UIConfig::UIGamePage); });
    }
    // The next line uses the home page without a check, so it must exist first.
    co_await Until([] { return static_cast<bool>(Pages().GetUI<UIHomePage>()); });
    co_await Pages().GetUI<UIHomePage>()->GetHomeBtn<HomeBuildBtn>()->GMInBuild();
    // Fetched once GMInBuild has finished. If there is no page, the loop is skipped and the screen
    // is still unblocked.
    const Ref<UIBuildHomePage> page = Pages().GetUI<UIBuildHomePage>();
    ItemController& items = ItemController::instance();
    items.AddItem(ItemId::Nutsert, kBuildNuts, "", "Purchase");
    // Each tap pays from the nuts; once they are gone no tap can build, so the loop ends rather than spin.
    while (page && !BuildHomeController::instance().IsUpgradeAll() && items.GetItemCount(ItemId::Nutsert) > 0) {
        page->GMOnclickBuildBtn();
        co_await PhysicsStep();
    }
    Bus().Publish(EventId_ScreenUnblock);
}

void UIGMPage::ShowRemoteConfig() {
    bmsPanel->SetActive(true);
    // The first call finds false and fills the label; later calls find true and only show the
    // panel. The text is thus a snapshot from the first opening.
    if (std::exchange(bmsPanelFilled, true)) return;
    GetUIComponent<Label>("BMSPanelData")->SetText(BMSConfig::data.ToString());
}

void UIGMPage::OnTestFly() {
    const RewardHelper::Rewards card{{static_cast<int>(ItemId::UniversalCard), 1}};
    RewardHelper::OnRewardSaveData(card, "", "Purchase");
    UIRewardFlyPageVo fly;
    fly.itemId = static_cast<int>(ItemId::UniversalCard);
    fly.targetTran = btnOpen->node;
    Pages().PushView(UIConfig::UIRewardFlyPage, fly);
    // The lambda captures nothing: captures live in the closure, not in the coroutine, and could
    // be gone when it resumes.
    Run([]() -> Task {
        co_await Pages().UntilClosed(UIConfig::UIRewardFlyPage);
        Bus().Publish(EventId_ScreenUnblock);
    });
}

void UIGMPage::OpenBuildHome() { Pages().PushView(UIConfig::UIBuildHomePage); }

Task UIGMPage::PlayLockedCollect() {
    Bus().Publish(EventId_ScreenBlock);
    co_await Seconds(kCollectDelay);
    const Ref<UIGamePage> game = Pages().GetUI<UIGamePage>();
    const Ref<UIGameWinPage2> win = Pages().GetUI<UIGameWinPage2>();
    // Captures nothing either, so it can run as the animation's callback after this coroutine has
    // ended. Both paths below hand over to it, as it alone lifts the block.
    const auto finish = [] {
        UIGameWinPage2::LockId = -1;
        Bus().Publish(EventId_Collect_ItemChildUpdate);
        Bus().Publish(EventId_ScreenUnblock);
    };
    if (!game || !win) co_return finish();
    game->PlayGameCollectItem(win->GetLockItemPos(), finish);
}
