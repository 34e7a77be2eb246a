#include "debug/LogViewer.h"
#include "debug/UIInput.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/storage/Prefs.h"
#include "events_pass/pass/PassController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelController.h"
#include "home/decoration/BuildHomeController.h"
#include "platform/sdk/OrvaneSDK.h"
#include "support/GameTest.h"

namespace {

constexpr const char* kPage = "UIGMPage/";
constexpr const char* kPanel = "UIGMPage/MaskBg/Panel/";
constexpr const char* kCommands = "MaskBg/Panel/Commands/Scroll View";
constexpr int kPastTheFirstLevels = 6;

/// The tester's panel, switched on by the local game service, reached by taps.
class DebugPanel : public GameTest {
protected:
    void StartWithPanel(Json player = Json::object()) {
        player["level"] = player.value("level", kPastTheFirstLevels);
        GiveRecord("PlayerSaveData", player);
        StartWithService({{"GM", 1}});
        Do("until UIGMPage");
    }
    void OpenBody() {
        Tap(std::string(kPage) + "Btn_Open");
        ASSERT_TRUE(Body()->IsActiveInHierarchy());
    }
    static Ref<Node> Body() { return Pages().GetUI(UIConfig::UIGMPage)->node->Find("MaskBg"); }
    /// Types into a field that was tapped, after clearing it.
    void TypeInto(const std::string& field, const std::string& text) {
        Tap(field);
        Do("erase 20");
        Do("type " + text);
        driver->Wait(0.1);
    }
    /// Drags the command list until the command's button lies inside its view, then taps it.
    void Command(const std::string& label) {
        const Ref<Node> page = Pages().GetUI(UIConfig::UIGMPage)->node;
        const Ref<Node> view = page->Find(std::string(kCommands) + "/Viewport");
        const Ref<Node> button = page->Find(std::string(kCommands) + "/Viewport/layoutBox/" + label);
        ASSERT_TRUE(button) << label;
        for (int drag = 0; drag < 20; ++drag) {
            const Rect shown = Canvas::ScreenRect(*view), cell = Canvas::ScreenRect(*button);
            if (cell.min.y >= shown.min.y && cell.max.y <= shown.max.y) break;
            const float x = shown.Center().x, from = shown.Center().y;
            const float to = cell.min.y < shown.min.y ? from + 250 : from - 250;
            Do(fmt::format("drag {} {} {} {}", x, from, x, to));
            driver->Wait(0.6);
        }
        Tap(std::string(kPage) + kCommands + "/Viewport/layoutBox/" + label);
    }
    static std::string Text(const std::string& path) { return FindShown(path)->Get<Label>()->text; }
    static int Count(ItemId item) { return ItemController::instance().GetItemCount(item); }
    std::vector<std::string> Toasts() {
        std::vector<std::string> seen;
        driver->WaitUntil([&] { return Pages().IsShowView(UIConfig::UITipsPage); }, 2);
        if (Pages().IsShowView(UIConfig::UITipsPage)) seen.push_back(Text("UITipsPage/Panel/Text"));
        return seen;
    }
};

TEST_F(DebugPanel, WithoutTheSwitchThereIsNoPanelAndVideosAreRealAdvertisements) {
    GiveRecord("PlayerSaveData", {{"level", kPastTheFirstLevels}});
    StartWithService({{"GM", 0}});
    Do("until UIHomePage");
    driver->Wait(2);
    EXPECT_FALSE(Pages().HasUI(UIConfig::UIGMPage));
    Calls("showReward");
    bool watched = false;
    OrvaneSDK::instance().ShowReward("test", [&] { watched = true; });
    driver->Wait(0.5);
    EXPECT_EQ(Calls("showReward").size(), 1u) << "the video goes to the host";
    EXPECT_TRUE(watched);
}

TEST_F(DebugPanel, OpensOverTheGameShowsWhereThePlayerIsAndHidesAgain) {
    StartWithPanel();
    EXPECT_FALSE(Body()->IsActiveInHierarchy()) << "only the open button at first";
    Do("until UIHomePage");
    driver->Wait(1);
    OpenBody();
    EXPECT_EQ(Text(std::string(kPanel) + "Iteminfo/levinfo"), "第1轮第6关---");
    EXPECT_EQ(Text(std::string(kPanel) + "Iteminfo/Bms"), "BMS：成功");
    EXPECT_EQ(FindShown(std::string(kPanel) + "Item/UIInput")->Get<UIInput>()->curNum, 6);
    EXPECT_EQ(Text(std::string(kPanel) + "Item2/If_Reward/Text"), "101,1");
    EXPECT_THAT(Text(std::string(kPanel) + "Btn_Clear/BmsVersion"), testing::StartsWith(GlobalConfig::AppID));
    Tap("UIGMPage/MaskBg/Btn_Close");
    EXPECT_FALSE(Body()->IsActiveInHierarchy());
    EXPECT_TRUE(FindShown("UIGMPage/Btn_Open")) << "the panel stays for the whole run";
}

TEST_F(DebugPanel, TheLevelJumpsTakeTheFieldsAndRefuseWhatCannotBePlayed) {
    StartWithPanel();
    Do("until UIHomePage");
    DeclineTheRaceInvitation();
    Tap("UIHomePage/Bottm/HomeStartBtn");
    Do("until UIGamePage");
    driver->Wait(2);
    OpenBody();
    const std::string field = std::string(kPanel) + "Item/UIInput/InputF";
    TypeInto(field, "99");
    Tap(std::string(kPanel) + "Item/Btn_Level");
    EXPECT_THAT(Toasts(), testing::ElementsAre("There is no level 99"));
    EXPECT_EQ(LevelController::instance().LevelId(), kPastTheFirstLevels);

    Tap(field);
    Do("erase 20");
    const float before = FindShown(std::string(kPanel) + "Item/UIInput")->Get<UIInput>()->curNum;
    Do("type abc");
    EXPECT_EQ(FindShown(std::string(kPanel) + "Item/UIInput")->Get<UIInput>()->curNum, before) << "not a number";
    TypeInto(field, "12.7");
    Tap(std::string(kPanel) + "Item/UIInput/Sub");
    Tap(std::string(kPanel) + "Item/Btn_Level");
    EXPECT_THAT(Toasts(), testing::ElementsAre("修改成功"));
    EXPECT_EQ(LevelController::instance().LevelId(), 11) << "12.7 less one step, truncated";
    EXPECT_FALSE(Body()->IsActiveInHierarchy());
    driver->Wait(2);
    EXPECT_EQ(LevelManager::levelCfg->id, 11) << "the level in play is the new one";

    OpenBody();
    TypeInto(std::string(kPanel) + "Item11/UIInput/InputF", "999");
    Tap(std::string(kPanel) + "Item11/Btn_Level");
    EXPECT_THAT(Toasts(), testing::ElementsAre("无Levels/Level_999"));
    TypeInto(std::string(kPanel) + "Item11/UIInput/InputF", "5");
    Tap(std::string(kPanel) + "Item11/Btn_Level");
    EXPECT_EQ(LevelController::instance().LevelId(), 5);
    driver->Wait(2);
    EXPECT_EQ(LevelManager::levelCfg->id, 5);
}

TEST_F(DebugPanel, InAReplayRoundOnlyTheModelJumpWorks) {
    StartWithPanel({{"level", 64}, {"cur_round", 2}});
    Do("until UIHomePage");
    OpenBody();
    Tap(std::string(kPanel) + "Item/Btn_Level");
    EXPECT_THAT(Toasts(), testing::ElementsAre("循环轮次不支持跳关"));
    EXPECT_EQ(LevelController::instance().LevelId(), 64);
    TypeInto(std::string(kPanel) + "Item11/UIInput/InputF", "7");
    Tap(std::string(kPanel) + "Item11/Btn_Level");
    EXPECT_EQ(LevelController::instance().LevelId(), 7);
}

TEST_F(DebugPanel, EachGrantingCommandAddsItsItems) {
    StartWithPanel();
    Do("until UIHomePage");
    DeclineTheRaceInvitation();
    struct Case {
        std::string label;
        ItemId item;
        int added;
    };
    for (const Case& each : std::vector<Case>{{"增加1万螺母", ItemId::Nutsert, 10'000},
                                              {"增加1千螺母", ItemId::Nutsert, 1'000},
                                              {"增加猪猪币", ItemId::Pigge, 10},
                                              {"添加万能卡", ItemId::UniversalCard, 666},
                                              {"道具各10个", ItemId::BreakItem, 10},
                                              {"测试", ItemId::UniversalCard, 1}}) {
        if (!Body()->IsActiveInHierarchy()) OpenBody();
        const int before = Count(each.item);
        Command(each.label);
        driver->Wait(1);
        EXPECT_EQ(Count(each.item), before + each.added) << each.label;
        if (Pages().IsShowView(UIConfig::UIRewardPage)) Tap("UIRewardPage/Panel/Btn");
        driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIRewardFlyPage); }, 8);
        driver->Wait(1);
    }
}

}  // namespace
