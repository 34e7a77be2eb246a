#include "foundation/core/Extensions.h"
#include "foundation/inventory/Items.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/progress/LevelController.h"
#include "support/GameTest.h"

namespace {

constexpr int kClearTheBarText = 5013;

/// The whole level flow under the driver: the level, its result pages and the way on, by real taps.
class LevelFlow : public GameTest {
protected:
    /// Pulls every screw off the model, in the order the level lists them.
    void PullAll() {
        for (Json level = Do("level"); !level["screws"].empty(); level = Do("level")) {
            Do(fmt::format("pull {}", level["screws"][0]["id"].get<int>()));
        }
    }

    /// Fills the one spare cell with a screw whose colour has no box, so that the level offers a revive; with
    /// `everySlotOpen`, after opening the two locked slots by videos, so that the revive offered clears the bar. Then
    /// waits for the revive page to settle, or with `popping` not at all.
    void FillTheBar(bool everySlotOpen = false, bool popping = false) {
        GlobalConfig::DefaultSpareSlotNum = 1;
        Tap("UIGamePage/Top/PauseBtn");
        Tap("UIGamePausePage/Panel/Btns/RestartBtn");
        ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance && !LevelManager::instance->isPause; }, 10));
        for (int slot = 2; everySlotOpen && slot <= 3; ++slot) {
            Tap(fmt::format("UIGamePage/Top/MatchLock/Lock{}", slot - 1));
            Do("until UIGamePropPage");
            driver->Wait(0.6);
            Tap("UIGamePropPage/Panel/Content/Ad/Btn");
            ASSERT_TRUE(
                driver->WaitUntil([slot] { return static_cast<bool>(LevelManager::instance->matchObjs[slot]); }, 5));
        }
        const Json level = Do("level");
        for (const Json& screw : level["screws"]) {
            if (std::ranges::count(level["boxes"], screw["colour"]) == 0 && screw["free"] == true) {
                Do(fmt::format("pull {}", screw["id"].get<int>()));
                break;
            }
        }
        if (popping) return void(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIGameRevivePage); }));
        Do("until UIGameRevivePage");
        driver->Wait(1);
    }

    static int Level() { return LevelController::instance().LevelId(); }
};

TEST_F(LevelFlow, AFreshSaveLoadsThenPlaysLevelOneAndAWinLeadsToTheNext) {
    Start();
    Do("until UIGamePage");
    EXPECT_EQ(TextOf("UIGamePage/Top/Title/Text"), "Level 1");
    PullAll();
    Do("until UIGameWinPage3");
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(TextOf("UIGameWinPage3/Panel/LevelNumber/Text"), "Level 1");
    EXPECT_EQ(TextOf("UIGameWinPage3/Panel/RewardItemList/NutSert/NutsertNumber"),
              "x" + std::to_string(LevelGlobal::MaxNailNum));
    EXPECT_EQ(Saved<PlayerSaveData>().itemDic.ValueOr(ToInt(ItemId::Nutsert), 0), LevelGlobal::MaxNailNum);

    Tap("UIGameWinPage3/Panel/Group/NextBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::levelCfg && LevelManager::levelCfg->id == 2; }, 10));
    EXPECT_EQ(Do("pages")["pages"], Json::array({"UIGamePage"}));
    EXPECT_EQ(TextOf("UIGamePage/Top/Title/Text"), "Level 2");
    EXPECT_TRUE(Calls("ShowInterstitial").empty()) << "nothing is shown this early";
}

TEST_F(LevelFlow, AFullBarIsRevivedByACardThenByAVideoAndElseGivenUp) {
    // The card tutorial is done, so that the first revive hands out no free card.
    GiveRecord("PlayerSaveData", {{"level", 2}, {"itemDic", {{"1", 1}}}, {"guideDic", {{"8", 1}}}});
    Start();
    Do("until UIGamePage");
    FillTheBar();
    Tap("UIGameRevivePage/Panel/Content/AdCard/Btn");
    ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIGameRevivePage); }, 5));
    EXPECT_EQ(Saved<PlayerSaveData>().itemDic.ValueOr(ToInt(ItemId::UniversalCard), 0), 0);
    driver->Wait(1);
    EXPECT_FALSE(LevelManager::instance->spareObj->IsFull()) << "the revive made room";

    FillTheBar();
    Tap("UIGameRevivePage/Panel/Content/Ad/Btn");
    ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIGameRevivePage); }, 5));
    EXPECT_EQ(Calls("showReward").size(), 1u);

    FillTheBar();
    Tap("UIGameRevivePage/Panel/CloseBtn");
    Do("until UIGameFailPage");
    EXPECT_EQ(TextOf("UIGameFailPage/Panel/TxtLev"), "Level 2");
    Tap("UIGameFailPage/Panel/RestartBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return !LevelManager::instance->isPause; }, 10));
    EXPECT_EQ(Level(), 2) << "a loss keeps the level";
}

TEST_F(LevelFlow, ARevivePageTakesATapWhileItPopsIn) {
    // Its panel grows from a tenth of its size: a finger put down on a button as it passes would come up elsewhere.
    // The page opens at once the second time, when its template is at hand.
    GiveRecord("PlayerSaveData", {{"level", 2}, {"guideDic", {{"8", 1}}}});
    Start();
    Do("until UIGamePage");
    for (const bool popping : {false, true}) {
        FillTheBar(false, popping);
        Tap("UIGameRevivePage/Panel/Content/Ad/Btn");
        ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIGameRevivePage); }, 5));
    }
}

TEST_F(LevelFlow, AFullBarWithEverySlotOpenIsClearedByAVideoThenByACard) {
    GiveRecord("PlayerSaveData", {{"level", 2}, {"itemDic", {{"1", 1}}}, {"guideDic", {{"8", 1}}}});
    // The puzzle collection's story, which level 9 may otherwise open over the bar, is behind the player.
    GiveRecord("PuzzleData", {{"isFirst", false}});
    Start();
    Do("until UIGamePage");
    // Five colours, so that one still has no box with all four slots open.
    Do("level 9");
    for (const std::string button : {"Ad", "AdCard"}) {
        SCOPED_TRACE(button);
        FillTheBar(true);
        EXPECT_EQ(TextOf("UIGameRevivePage/Panel/Desc"), Localised(kClearTheBarText)) << "no slot is left to open";
        Tap("UIGameRevivePage/Panel/Content/" + button + "/Btn");
        ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIGameRevivePage); }, 5));
        driver->Wait(1);
        EXPECT_EQ(LevelManager::instance->GetSpareObjNum(), 0) << "the revive emptied the bar";
        EXPECT_FALSE(LevelManager::instance->isComplete);
    }
    EXPECT_EQ(Saved<PlayerSaveData>().itemDic.ValueOr(ToInt(ItemId::UniversalCard), 0), 0);
    EXPECT_EQ(Calls("showReward").size(), 5u) << "four slots and one revive by video";
}

TEST_F(LevelFlow, PauseHoldsTheLevelUntilAnyWayOut) {
    Start();
    Do("until UIGamePage");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance && !LevelManager::instance->isPause; }, 10));
    Tap("UIGamePage/Top/PauseBtn");
    EXPECT_TRUE(LevelManager::instance->isPause);
    Tap("UIGamePausePage/Panel/Btns/ContinueBtn");
    driver->Wait(0.1);
    EXPECT_FALSE(LevelManager::instance->isPause);
}

}  // namespace
