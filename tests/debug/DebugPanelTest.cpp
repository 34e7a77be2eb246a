/*
 * Runs the whole game and works its debug panel as a tester would, by taps, drags and typed text,
 * then checks what became of the level, items, pass and houses. A test hands over the saved
 * records and the service's answer first, because the game starts on them, then goes to the home
 * page or into a level and opens the panel's body. Commands in the scrolling list are reached by
 * dragging, while the fixed rows have their own fields and buttons. Results are read partly from
 * labels and pages on the screen and partly from the game's shared controllers and settings, so a
 * command has to finish, often over a short wait, before its check.
 */
#include "debug/LogViewer.h"
#include "debug/UIInput.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "events_pass/pass/PassController.h"
#include "foundation/events/PubSubManager.h"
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
// Unlike the two paths above, this one leaves out the page's name, because it is used with Find on
// the page's own node. For a tap it is joined to kPage.
constexpr const char* kCommands = "MaskBg/Panel/Commands/Scroll View";
// The level of a save that names none. The checks on the panel's texts spell it out as 6, so they
// change along with it.
constexpr int kPastTheFirstLevels = 6;

/// The tester's panel, switched on by the local game service, reached by taps.
class DebugPanel : public GameTest {
protected:
    // Fills in the level only when the caller gave none: {"level", 64} stays 64, and an empty
    // object becomes level 6. It returns as soon as the panel's page exists, which says nothing
    // about the home page, so tests call AtHome or InALevel next.
    void StartWithPanel(Json player = Json::object()) {
        player["level"] = player.value("level", kPastTheFirstLevels);
        GiveRecord("PlayerSaveData", player);
        GiveRecord("PuzzleData", {{"isFirst", false}});  // the puzzle's story has been read
        StartWithService({{"GM", 1}});
        Do("until UIGMPage");
    }
    /// From home, in the level that its start button offers, once the level's intro is over.
    void InALevel() {
        // The start button belongs to the home page, so offers lying over that page have to be
        // gone before the tap.
        AtHome();
        Tap("UIHomePage/Bottm/HomeStartBtn");
        Do("until UIGamePage");
        driver->Wait(2);
    }
    /// At home, past the offers that open by themselves.
    void AtHome() { ReachHomeWithNothingOverIt(1); }
    // Call it only while the body is hidden. A failed ASSERT here leaves this helper but not the
    // test that called it, so later lines still run and may report failures that follow from this
    // one.
    void OpenBody() {
        Tap(std::string(kPage) + "Btn_Open");
        ASSERT_TRUE(Body()->IsActiveInHierarchy());
    }
    // Finds the body whether it is shown or hidden, which lets tests check that it is closed. The
    // panel's page must already exist, since its node is used without a check.
    static Ref<Node> Body() { return Pages().GetUI(UIConfig::UIGMPage)->node->Find("MaskBg"); }
    /// Types into a field that was tapped, after clearing it.
    void TypeInto(const std::string& field, const std::string& text) {
        // The tap comes first because the erasing and typing go to the field that was tapped.
        // Without the erasing, 99 typed into a field showing 6 would join the old digit.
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
        // The number of drags is bounded so that a button that never comes into view cannot hang
        // the test. After the last drag the tap is tried all the same.
        for (int drag = 0; drag < 20; ++drag) {
            // Both rectangles are measured anew in each round, because every drag moves the cells.
            const Rect shown = Canvas::ScreenRect(*view), cell = Canvas::ScreenRect(*button);
            if (cell.min.y >= shown.min.y && cell.max.y <= shown.max.y) break;
            const float x = shown.Center().x, from = shown.Center().y;
            // The list follows the drag. With a view from 300 to 900 and a button from 950 to
            // 1000, the drag runs from 600 to 350 and carries the button towards smaller y. A
            // button before the view's start gets the opposite drag.
            const float to = cell.min.y < shown.min.y ? from + 250 : from - 250;
            Do(fmt::format("drag {} {} {} {}", x, from, x, to));
            driver->Wait(0.6);
        }
        Tap(std::string(kPage) + kCommands + "/Viewport/layoutBox/" + label);
    }
    // The path must lead to a node that is on screen and carries the Label itself, since neither
    // is checked here.
    static std::string Text(const std::string& path) { return FindShown(path)->Get<Label>()->text; }
    static int Count(ItemId item) { return ItemController::instance().GetItemCount(item); }
    // Gives the toast's text, or an empty list when none shows within two seconds. Comparing with
    // a list of one text therefore checks both that a toast came and what it says.
    std::vector<std::string> Toasts() {
        std::vector<std::string> seen;
        driver->WaitUntil([&] { return Pages().IsShowView(UIConfig::UITipsPage); }, 2);
        if (Pages().IsShowView(UIConfig::UITipsPage)) seen.push_back(Text("UITipsPage/Panel/Text"));
        return seen;
    }
};

TEST_F(DebugPanel, WithoutTheSwitchThereIsNoPanelAndVideosAreRealAdvertisements) {
    GiveRecord("PlayerSaveData", {{"level", kPastTheFirstLevels}});
    // StartWithPanel would not do here: it waits for the panel's page, which must not appear in
    // this test. The wait is for the home page instead, with two seconds more in which a late
    // panel would still be noticed.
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
    AtHome();
    OpenBody();
    // Round 1, level 6: the save gives only the level, so the round is the one that a save without
    // cur_round gets.
    EXPECT_EQ(Text(std::string(kPanel) + "Iteminfo/levinfo"), "第1轮第6关---");
    EXPECT_EQ(Text(std::string(kPanel) + "Iteminfo/Bms"), "BMS：成功");
    EXPECT_EQ(FindShown(std::string(kPanel) + "Item/UIInput")->Get<UIInput>()->curNum, 6);
    EXPECT_EQ(Text(std::string(kPanel) + "Item2/If_Reward/Text"), "101,1");
    EXPECT_THAT(Text(std::string(kPanel) + "Btn_Clear/BmsVersion"), testing::StartsWith(GlobalConfig::AppID));
    Tap("UIGMPage/MaskBg/Btn_Close");
    // Closing hides the body alone; the page and its open button remain.
    EXPECT_FALSE(Body()->IsActiveInHierarchy());
    EXPECT_TRUE(FindShown("UIGMPage/Btn_Open")) << "the panel stays for the whole run";
}

TEST_F(DebugPanel, TheLevelJumpsTakeTheFieldsAndRefuseWhatCannotBePlayed) {
    StartWithPanel();
    InALevel();
    OpenBody();
    const std::string field = std::string(kPanel) + "Item/UIInput/InputF";
    TypeInto(field, "99");
    Tap(std::string(kPanel) + "Item/Btn_Level");
    // A refused jump leaves the panel open, so the next field can be tapped without opening it
    // again.
    EXPECT_THAT(Toasts(), testing::ElementsAre("There is no level 99"));
    EXPECT_EQ(LevelController::instance().LevelId(), kPastTheFirstLevels);

    Tap(field);
    Do("erase 20");
    // Read after the erasing, so that only the typed letters could account for a difference.
    const float before = FindShown(std::string(kPanel) + "Item/UIInput")->Get<UIInput>()->curNum;
    Do("type abc");
    EXPECT_EQ(FindShown(std::string(kPanel) + "Item/UIInput")->Get<UIInput>()->curNum, before) << "not a number";
    // A fraction is typed to tell truncating from rounding: 12.7 - 1 = 11.7, which would round to
    // 12 but is cut to 11.
    TypeInto(field, "12.7");
    Tap(std::string(kPanel) + "Item/UIInput/Sub");
    Tap(std::string(kPanel) + "Item/Btn_Level");
    EXPECT_THAT(Toasts(), testing::ElementsAre("修改成功"));
    EXPECT_EQ(LevelController::instance().LevelId(), 11) << "12.7 less one step, truncated";
    EXPECT_FALSE(Body()->IsActiveInHierarchy());
    EXPECT_EQ(LevelManager::levelCfg->id, 11) << "the level in play is the new one";

    // The jump that succeeded has closed the body, so it is opened again for the second field.
    OpenBody();
    TypeInto(std::string(kPanel) + "Item11/UIInput/InputF", "999");
    Tap(std::string(kPanel) + "Item11/Btn_Level");
    // This jump is refused by the name of the level's file, where the first one is refused by the
    // level's number.
    EXPECT_THAT(Toasts(), testing::ElementsAre("无Levels/Level_999"));
    TypeInto(std::string(kPanel) + "Item11/UIInput/InputF", "5");
    Tap(std::string(kPanel) + "Item11/Btn_Level");
    EXPECT_EQ(LevelController::instance().LevelId(), 5);
    driver->Wait(2);
    EXPECT_EQ(LevelManager::levelCfg->id, 5);
}

// The version that art reviews use lists one more command, last, which shows the game page's notes on its art.
TEST_F(DebugPanel, TheArtReviewVersionAddsTheTipsToggleLast) {
    // Set before the start, so that the game comes up with this version. The start is spelled out
    // because the service's answer has a second entry here.
    GlobalConfig::AppVersion = "9.9.9";
    GiveRecord("PlayerSaveData", {{"level", kPastTheFirstLevels}});
    StartWithService({{"GM", 1}, {"IsWhiteScree", 0}});
    Do("until UIGMPage");
    AtHome();
    const Ref<Node> box = Body()->Find("Panel/Commands/Scroll View/Viewport/layoutBox");
    // Stops the test if there are too few commands, since the next lines count back from the end
    // and would otherwise ask for a child before the first.
    ASSERT_GE(box->ChildCount(), 2);
    EXPECT_EQ(box->Child(box->ChildCount() - 1)->name, "打开或关闭素材Tips");
    EXPECT_EQ(box->Child(box->ChildCount() - 2)->name, "查看请求的BMS数据");
    Tap("UIHomePage/Bottm/HomeStartBtn");
    Do("until UIGamePage");
    driver->Wait(2);
    const Ref<Node> tips = Pages().GetUI(UIConfig::UIGamePage)->node->Find("999Tips");
    // The check is that the command flips the notes, whichever way they stood at first.
    const bool before = tips->IsActive();
    OpenBody();
    Command("打开或关闭素材Tips");
    EXPECT_NE(tips->IsActive(), before);
}

TEST_F(DebugPanel, TheLastLevelJumpGoesToTheTablesLastRow) {
    StartWithPanel();
    AtHome();
    OpenBody();
    Command("当前轮次最后一关");
    // Comparing an id with the number of rows works because the ids run from 1 without gaps: with
    // 60 rows the last level is 60.
    EXPECT_EQ(LevelController::instance().LevelId(), static_cast<int>(GlobalConfig::LevelCfgs.size()));
}

TEST_F(DebugPanel, InAReplayRoundOnlyTheModelJumpWorks) {
    // Level 64 in round 2 lies beyond the table's 60 rows. StartWithPanel keeps this level because
    // it is given.
    StartWithPanel({{"level", 64}, {"cur_round", 2}});
    AtHome();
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
    AtHome();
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
        // Some commands close the body and others leave it open, so it is opened only when needed.
        if (!Body()->IsActiveInHierarchy()) OpenBody();
        // Counted afresh for each case, because several cases add to the same item: the nuts grow
        // by 10,000 and then by 1,000 more.
        const int before = Count(each.item);
        Command(each.label);
        driver->Wait(1);
        EXPECT_EQ(Count(each.item), before + each.added) << each.label;
        // The reward page and the flying rewards have to be gone before the next case, or they
        // would lie over the panel and take its taps.
        if (Pages().IsShowView(UIConfig::UIRewardPage)) Tap("UIRewardPage/Panel/Btn");
        driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIRewardFlyPage); }, 8);
        driver->Wait(1);
    }
}

TEST_F(DebugPanel, TheTestCommandsOpenTheirPagesAndSetTheirSwitches) {
    StartWithPanel();
    AtHome();
    OpenBody();
    for (const auto& [label, page] :
         std::vector<std::pair<std::string, PageKey>>{{"测试特殊螺丝指引1", UIConfig::UIScrewGuidePage},
                                                      {"测试特殊螺丝指引2", UIConfig::UIScrewGuidePage},
                                                      {"测试新手礼包", UIConfig::UIStarterPackPage},
                                                      {"测试拼图弹窗", UIConfig::UIPuzzlePage},
                                                      {"测试抽取拼图", UIConfig::UIPuzzleResultPanel},
                                                      {"测试奖励皮肤", UIConfig::UIRewardSkinPage}}) {
        Command(label);
        EXPECT_TRUE(driver->WaitUntil([&] { return Pages().IsShowView(page); }, 3)) << label;
        // Each page is closed again so that the next command in the list can be reached.
        Pages().CloseView(page);
        driver->Wait(0.5);
    }
    Command("升级家装飞快");
    EXPECT_EQ(GlobalConfig::BuildHomePrescent, 100);
    Command("恢复升级家装速度");
    EXPECT_EQ(GlobalConfig::BuildHomePrescent, 5);

    PassController& pass = PassController::instance();
    const int theme = pass.PassTheme();
    Command("跳主题");
    EXPECT_NE(pass.PassTheme(), theme);
    // The pass commands build on one another: both spans are shortened, then a cycle is started,
    // then that cycle is ended.
    Command("将通行证活动时间与冷却时间均设置为10S");
    EXPECT_EQ(pass.cycleDuration, std::chrono::seconds(10));
    EXPECT_EQ(pass.cooldownDuration, std::chrono::seconds(10));
    Command("激活通行证");
    EXPECT_TRUE(pass.IsInCurrentCycle());
    Command("结束通行证");
    EXPECT_EQ(pass.GetCurrentPassState(), PassState::InBooking) << "the next cycle is booked";

    // The log viewer: from the list and from its own button, showing what the game logged.
    Command("打开测试面板");
    EXPECT_TRUE(LogViewer::IsShown());
    Log::Info("a line for the viewer");
    driver->Wait(0.1);
    EXPECT_THAT(TextOf("UIGMPage/LogViewer/Panel/Text"), testing::HasSubstr("I a line for the viewer"));
    // The row's button switches the same viewer as the listed command, so this second use hides
    // it.
    Tap(std::string(kPanel) + "Item4/Btn_Log");
    EXPECT_FALSE(LogViewer::IsShown());

    // The remote settings, as they came from the service.
    Command("查看请求的BMS数据");
    EXPECT_THAT(TextOf("UIGMPage/MaskBg/BMSPanel"), testing::HasSubstr("\"GM\": 1"));
    Tap("UIGMPage/MaskBg/BMSPanel/BMSBtn_Close");
    EXPECT_FALSE(Body()->Find("BMSPanel")->IsActive());

    // The shake settings go out as three numbers, as the fields show them.
    auto shake = std::make_shared<std::vector<float>>();
    // The vector is shared with the handler, so it lives as long as either of them holds it. The
    // driver serves as the key under which the handler is registered and later removed.
    Bus().Register(EventId_Game_SetShakeInfo, driver.get(),
                   [shake](const Payload& sent) { *shake = sent.As<std::vector<float>>(); });
    // One field is changed before sending, so the numbers that arrive must be the current ones and
    // not those the fields began with.
    Tap(std::string(kPanel) + "Item3/UIInput2/Add");
    Tap(std::string(kPanel) + "Item3/Btn");
    driver->Wait(0.1);
    EXPECT_EQ(*shake, (std::vector<float>{1, 2001, 500}));
    Bus().unRegister(EventId_Game_SetShakeInfo, driver.get());

    // The reward display shows its five rewards and grants none of them.
    const int cards = Count(ItemId::UniversalCard);
    Tap(std::string(kPanel) + "Item2/Btn_Reward");
    // The page is waited for before the items are counted again, so that a grant made while it
    // opens would show.
    EXPECT_TRUE(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); }, 3));
    EXPECT_EQ(Count(ItemId::UniversalCard), cards);
}

TEST_F(DebugPanel, WinNowEndsTheLevelWithTheWinPage) {
    StartWithPanel();
    InALevel();
    OpenBody();
    Command("立即胜利");
    Do("until UIGameWinPage3");
    EXPECT_FALSE(Body()->IsActiveInHierarchy());
    // The player's level has already moved on when the win page shows: 6 has become 7.
    EXPECT_EQ(LevelController::instance().LevelId(), kPastTheFirstLevels + 1);
}

TEST_F(DebugPanel, TheLevelCheckLoadsEveryLevelWithoutAnError) {
    StartWithPanel();
    InALevel();
    // Shared rather than a plain local, because the log keeps its listeners for the whole process
    // and this one outlives the test. It is added before the command, so that no line is missed.
    auto loaded = std::make_shared<int>(0);
    Log::Listen([loaded](Log::Severity, const std::string& line) {
        if (line.starts_with("成功加载关卡")) ++*loaded;
    });
    OpenBody();
    Command("检查关卡");
    const int levels = static_cast<int>(GlobalConfig::LevelCfgs.size());
    EXPECT_TRUE(driver->WaitUntil([&] { return *loaded == levels; }, 120)) << *loaded << " of " << levels;
    // Pins the size of the table, so it changes whenever levels are added. It also keeps an empty
    // table from passing, where 0 loaded of 0 would satisfy the wait above.
    EXPECT_EQ(levels, 60);
}

TEST_F(DebugPanel, TheAutomaticBuildingLeavesTheLevelAndBuildsEveryHouse) {
    StartWithPanel();
    InALevel();
    OpenBody();
    // Given from inside a level, so the command has to leave that level before it can build.
    Command("全自动升级所有家装");
    EXPECT_TRUE(driver->WaitUntil([] { return BuildHomeController::instance().IsUpgradeAll(); }, 600));
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIBuildHomePage));
    EXPECT_GT(Count(ItemId::Nutsert), 0);
}

// Nuts spent elsewhere while it builds end the building, rather than leave it tapping for ever behind a blocked screen.
TEST_F(DebugPanel, TheAutomaticBuildingStopsWhenTheNutsRunOut) {
    StartWithPanel();
    AtHome();
    OpenBody();
    Command("全自动升级所有家装");
    ItemController& items = ItemController::instance();
    ASSERT_TRUE(driver->WaitUntil([&] { return items.GetItemCount(ItemId::Nutsert) > 0; }, 10));
    // Spends the whole balance at once, so the next step of the building finds nothing to pay
    // with.
    ASSERT_TRUE(items.UseItem(ItemId::Nutsert, items.GetItemCount(ItemId::Nutsert)));
    driver->Wait(2);
    // Still false, which shows that the building was cut short and did not simply finish.
    EXPECT_FALSE(BuildHomeController::instance().IsUpgradeAll());
    Tap("UIBuildHomePage/BackBtn");
    Do("until UIHomePage");
}

TEST_F(DebugPanel, ClearingTheDataLeavesAFreshSaveForTheNextStart) {
    // The first run is enclosed so that it has ended before the stored data is read below.
    Session([&] {
        StartWithPanel({{"level", 20}});
        AtHome();
        OpenBody();
        Tap(std::string(kPanel) + "Btn_Clear");
        EXPECT_THAT(Toasts(), testing::ElementsAre("清除数据，请重新启动"));
        // Time in which a late save would still write the old player back.
        driver->Wait(2);
        Do("quit");
    });
    EXPECT_EQ(Prefs::GetString("PlayerSaveData0"), "") << "nothing wrote the old player back";
    // No record is given this time, so level 1 can only come from a fresh save and not from the
    // level 20 of the first run.
    Start();
    EXPECT_EQ(LevelController::instance().LevelId(), 1);
}

}  // namespace
