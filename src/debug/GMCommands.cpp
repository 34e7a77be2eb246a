// The panel's list of named commands.
#include "debug/LogViewer.h"
#include "debug/UIGMPage.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/skins/SkinTypes.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "ingame/tutorial/UIScrewGuidePage.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"

namespace {

constexpr int kShownBox = 1;
constexpr int kManyCards = 666, kEachProp = 10, kPiggyCoins = 10;
constexpr int kTenThousandNuts = 10'000, kThousandNuts = 1'000;
constexpr int kWholeStepPercent = 100, kUsualStepPercent = 5;
constexpr auto kShortPass = std::chrono::seconds(10);
// FillCommands offers the tips command only when the app version equals this text.
constexpr const char* kTipsVersion = "9.9.9";

void GrantAndShow(const RewardHelper::Rewards& rewards) { RewardHelper::OnReward(rewards, kShownBox, ""); }
// Goes straight to the inventory, whereas GrantAndShow hands its items to RewardHelper.
void Add(ItemId item, int count) { ItemController::instance().AddItem(item, count, "", "Purchase"); }

}  // namespace

// InitEvent calls this before MakeCommandButtons, which makes a button for each entry; an entry
// added later would get none. The key is both the label and the node name, so a repeated key would
// overwrite the earlier command, and renaming one changes what scripts must look for.
void UIGMPage::FillCommands() {
    // The lambdas below refer to the controller itself, not to this local name, so they stay
    // usable after the function returns, as long as the controller lives.
    PassController& pass = PassController::instance();
    // WinNow is a coroutine: Run takes its Task, and the work goes on over later frames.
    funs["立即胜利"] = [this] { Run(WinNow()); };
    funs["添加万能卡"] = [] { GrantAndShow({{static_cast<int>(ItemId::UniversalCard), kManyCards}}); };
    funs["道具各10个"] = [] {
        GrantAndShow({{static_cast<int>(ItemId::AddSpareItem), kEachProp},
                      {static_cast<int>(ItemId::BreakItem), kEachProp},
                      {static_cast<int>(ItemId::ClearNail), kEachProp}});
    };
    funs["测试"] = [this] { OnTestFly(); };
    funs["检查关卡"] = [this] { Run(CheckAllLevels()); };
    funs["当前轮次最后一关"] = [this] {
        LevelController& levels = LevelController::instance();
        const auto& rows = GlobalConfig::LevelCfgs;
        // In the first round the last row of the table decides, not the highest id: rows ending in
        // 40, 50, 45 give 45. An empty table gives 1. Later rounds take the index that
        // SetLastIndex returns.
        const int last = levels.GetCurRound() > 1 ? levels.SetLastIndex() : (rows.empty() ? 1 : rows.back()->id);
        JumpTo(last);
    };
    funs["增加1万螺母"] = [this] {
        Add(ItemId::Nutsert, kTenThousandNuts);
        HideBody();
    };
    funs["增加1千螺母"] = [this] {
        Add(ItemId::Nutsert, kThousandNuts);
        HideBody();
    };
    funs["增加猪猪币"] = [] { Add(ItemId::Pigge, kPiggyCoins); };
    funs["测试特殊螺丝指引1"] = [] { Pages().PushView(UIConfig::UIScrewGuidePage, UIScrewGuidePageType::FrozenScrew); };
    funs["测试特殊螺丝指引2"] = [] { Pages().PushView(UIConfig::UIScrewGuidePage, UIScrewGuidePageType::SwitchScrew); };
    funs["测试拼图弹窗"] = [] { Pages().PushView(UIConfig::UIPuzzlePage); };
    funs["测试抽取拼图"] = [] { Pages().PushView(UIConfig::UIPuzzleResultPanel); };
    funs["测试奖励皮肤"] = [] {
        UIRewardSkinPageVo vo;
        vo.skinId = 1;
        Pages().PushView(UIConfig::UIRewardSkinPage, vo);
    };
    funs["测试新手礼包"] = [] { Pages().PushView(UIConfig::UIStarterPackPage); };
    // Changes a global setting that outlasts the panel's closing; the next command sets it to 5.
    funs["升级家装飞快"] = [] { GlobalConfig::BuildHomePrescent = kWholeStepPercent; };
    funs["恢复升级家装速度"] = [] { GlobalConfig::BuildHomePrescent = kUsualStepPercent; };
    funs["测试IOS广告面板"] = [] { OrvaneSDK::instance().ShowTestAD(); };
    funs["打开测试面板"] = [] { LogViewer::Toggle(); };
    funs["全自动升级所有家装"] = [this] { Run(BuildAllHouses()); };
    funs["跳主题"] = [&pass] { pass.SwitchToNextTheme(); };
    funs["结束通行证"] = [&pass] {
        pass.ResetPassCycle();
        pass.SchedulePassForNextDay();
        pass.SwitchToNextTheme();
    };
    funs["激活通行证"] = [&pass] { pass.ActivatePassEvent(); };
    funs["将通行证活动时间与冷却时间均设置为10S"] = [&pass] {
        pass.cycleDuration = kShortPass;
        pass.cooldownDuration = kShortPass;
    };
    // Tested once, while the list is being made. WireFixedButtons uses the same flag for the
    // button that closes this view, so the two conditions must stay alike.
    if (BMSConfig::isReceiveBms) funs["查看请求的BMS数据"] = [this] { ShowRemoteConfig(); };
    if (GlobalConfig::AppVersion == kTipsVersion) {
        funs["打开或关闭素材Tips"] = [] {
            // Either lookup can come back empty, with no game page or no such node in it, and the
            // click then does nothing.
            const Ref<UIBase> game = Pages().GetUI(UIConfig::UIGamePage);
            const Ref<Node> tips = game ? game->node->Find("999Tips") : nullptr;
            if (tips) tips->SetActive(!tips->IsActive());
        };
    }
}
