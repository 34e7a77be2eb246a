/*
 * Checks the props from the tap to the item count: used from stock, bought with a video or a card,
 * refused, or cancelled. The recurring rule is that an item is taken only when its prop has done
 * its work, so the counts are read both before and after the effect. LevelGlobal::IsPropUseing and
 * the level's isBreakItem mark a prop in progress, and the tests make sure that both are cleared
 * again. Saves name the items by number in "itemDic".
 */
#include "engine/canvas/Effects.h"
#include "engine/canvas/Image.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/LevelGlobal.h"
#include "gameplay/level/physics/ItemObj.h"
#include "ingame/InGameTest.h"
#include "ingame/props/PropItem.h"
#include "ingame/props/PropTypes.h"

namespace {

using PropUse = InGameTest;

TEST_F(PropUse, AddHoleGrowsTheBarAndTakesItsItemOnlyOnceTheCellIsThere) {
    Play(2, {{"itemDic", {{"2", 9}}}});
    const int cells = Level().spareObj->CurSlotNum();
    Tap("UIGamePage/Bottom/AddHole");
    // Read directly after the tap, with no wait, to catch an item that is taken too early.
    EXPECT_EQ(Count(ItemId::AddSpareItem), 9) << "not yet consumed while the cell appears";
    driver->Wait(1);
    EXPECT_EQ(Level().spareObj->CurSlotNum(), cells + 1);
    EXPECT_EQ(Count(ItemId::AddSpareItem), 8);
    EXPECT_EQ(TextOf("UIGamePage/Bottom/AddHole/Num/Text"), "8");

    while (!Level().spareObj->IsMaxSlot()) Level().UsePropAddSpareSlot();
    Tap("UIGamePage/Bottom/AddHole");
    EXPECT_EQ(Toast(), Localised(11));
    // As long as the wait after the first use, in which the item was taken, so a late charge would
    // show as well.
    driver->Wait(1);
    EXPECT_EQ(Count(ItemId::AddSpareItem), 8) << "a refused prop keeps its item";
}

TEST_F(PropUse, WithoutItemsAFullBarRefusesAddHoleAndAnEmptyOneRefusesClear) {
    Play(2);
    while (!Level().spareObj->IsMaxSlot()) Level().UsePropAddSpareSlot();
    // The player owns none of this prop, which would normally bring up the offer; the full bar has
    // to be noticed before that.
    Tap("UIGamePage/Bottom/AddHole");
    EXPECT_EQ(Toast(), Localised(11));
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGamePropPage)) << "nothing is offered that could not work";
    // No screw has been pulled yet, so the bar is empty.
    Tap("UIGamePage/Bottom/Clear");
    EXPECT_EQ(Toast(), Localised(56));
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGamePropPage));
}

TEST_F(PropUse, ClearEmptiesTheBarAndIsRefusedWhileItIsEmpty) {
    Play(2, {{"itemDic", {{"4", 2}}}});
    Tap("UIGamePage/Bottom/Clear");
    EXPECT_EQ(Toast(), Localised(56));
    // Gives a wrongly accepted use the time to take its item; the successful use below is given
    // the same 1.2 s.
    driver->Wait(1.2);
    EXPECT_EQ(Count(ItemId::ClearNail), 2);

    // The bar needs a screw that no open box takes, or there would be nothing to clear.
    PullOneToTheBar();
    ASSERT_EQ(Level().GetSpareObjNum(), 1);
    Tap("UIGamePage/Bottom/Clear");
    driver->Wait(1.2);
    EXPECT_EQ(Level().GetSpareObjNum(), 0);
    EXPECT_EQ(Count(ItemId::ClearNail), 1);
}

TEST_F(PropUse, BreakBoughtWithAVideoWaitsForAPlateAndIsTakenWhenItBreaks) {
    Play(2);
    Tap("UIGamePage/Bottom/Break");
    Do("until UIGamePropPage");
    Tap("UIGamePropPage/Panel/Content/Ad/Btn");
    // Exactly one video was asked for, even though the prop goes on waiting after it.
    EXPECT_EQ(Calls("showReward").size(), 1u);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGamePropPage));
    EXPECT_EQ(Count(ItemId::BreakItem), 1) << "granted, and kept until a plate breaks";
    EXPECT_TRUE(Level().isBreakItem);
    EXPECT_TRUE(FindShown("UIGamePage/BottomPropTips")->IsActiveInHierarchy());

    const Ref<ItemObj> plate = Level().itemObjs.front();
    // The plate is hit as a player would hit it, so its place in the level is turned into a point
    // on the screen.
    const Vec2 at(Level().mainCamera->WorldToScreen(plate->node->Position()));
    driver->Click(at);
    driver->Wait(0.6);
    EXPECT_EQ(Count(ItemId::BreakItem), 0);
    EXPECT_FALSE(Level().isBreakItem);
    EXPECT_FALSE(LevelGlobal::IsPropUseing);
    EXPECT_FALSE(FindShown("UIGamePage/Bottom")->Find("../BottomPropTips")->IsActive());
}

TEST_F(PropUse, CancellingTheBreakTipsKeepsTheItemAndFreesTheProps) {
    Play(2, {{"itemDic", {{"2", 1}, {"3", 1}}}});
    const int cells = Level().spareObj->CurSlotNum();
    Tap("UIGamePage/Bottom/Break");
    ASSERT_TRUE(Level().isBreakItem);
    // Requested directly, since the tips stand in place of the prop buttons while a plate is
    // awaited.
    Props::RequestUse(PropType::AddSpareSlot, ItemId::AddSpareItem, "");
    driver->Wait(1.2);
    EXPECT_EQ(Level().spareObj->CurSlotNum(), cells) << "one prop at a time: the request is dropped";
    EXPECT_EQ(Count(ItemId::AddSpareItem), 1);
    Tap("UIGamePage/BottomPropTips/CancelBtn");
    driver->Wait(0.6);
    EXPECT_FALSE(Level().isBreakItem);
    EXPECT_FALSE(LevelGlobal::IsPropUseing);
    EXPECT_EQ(Count(ItemId::BreakItem), 1);
    // The row of buttons rests at a height of 0, so a value near it means that it has moved back
    // into place.
    EXPECT_NEAR(FindShown("UIGamePage/Bottom")->AnchoredPosition().y, 0, 1) << "the props are back";
}

TEST_F(PropUse, TwoRequestsAtOnceUseOneItem) {
    Play(2, {{"itemDic", {{"2", 2}}}});
    Props::RequestUse(PropType::AddSpareSlot, ItemId::AddSpareItem, "");
    // Comes before any frame has passed, while the first request is still under way. Of the two
    // items one must be left.
    Props::RequestUse(PropType::AddSpareSlot, ItemId::AddSpareItem, "");
    driver->Wait(1.5);
    EXPECT_EQ(Count(ItemId::AddSpareItem), 1);
}

TEST_F(PropUse, AnUnlockPaidWithACardOpensExactlyTheSlotTapped) {
    Play(2, {{"itemDic", {{"1", 1}}}});
    // The slot has to be locked at first, or the check after paying would pass without an unlock.
    ASSERT_FALSE(Level().matchObjUnlocks[2]);
    Tap("UIGamePage/Top/MatchLock/Lock1");
    Do("until UIGamePropPage");
    EXPECT_EQ(TextOf("UIGamePropPage/Panel/Title/Text"), Localised(5107));
    Tap("UIGamePropPage/Panel/Content/AdCard/Btn");
    driver->Wait(0.6);
    EXPECT_EQ(Count(ItemId::UniversalCard), 0);
    EXPECT_EQ(Count(ItemId::UnlockBox), 0) << "no unlock item is added or used";
    EXPECT_TRUE(Level().matchObjUnlocks[2]);
    // The other locked slot is checked too, so that an unlock which opens the wrong one, or both,
    // fails.
    EXPECT_FALSE(Level().matchObjUnlocks[3]);
    EXPECT_TRUE(Level().matchObjs[2]) << "the slot got its box";
    EXPECT_FALSE(FindShown("UIGamePage/Top/MatchLock")->Find("Lock1")->IsActive());
}

TEST_F(PropUse, WithoutACardThePageSendsToTheShopAndStays) {
    Play(2);
    Tap("UIGamePage/Top/MatchLock/Lock2");
    Do("until UIGamePropPage");
    // Makes the host report the video as skipped, so the tap on the video button must bring no
    // reward.
    Do("host ad skip");
    Tap("UIGamePropPage/Panel/Content/Ad/Btn");
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIGamePropPage)) << "a skipped video changes nothing";
    EXPECT_FALSE(Level().matchObjUnlocks[3]);

    // The save holds no card, so the button leads to the shop instead of paying.
    Tap("UIGamePropPage/Panel/Content/AdCard/Btn");
    Do("until UIShopFullPage");
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIGamePropPage)) << "the offer waits under the shop";
    EXPECT_FALSE(Level().matchObjUnlocks[3]);
    EXPECT_EQ(Count(ItemId::UniversalCard), 0);
    Pages().CloseView(UIConfig::UIShopFullPage);
}

}  // namespace

namespace {

// Each prop's picture shows at the size it was drawn for, whichever the page showed before.
TEST_F(PropUse, ThePagesPictureTakesItsOwnSize) {
    Play(2);
    for (const PropType type :
         {PropType::UnlockBox, PropType::AddSpareSlot, PropType::BreakItem, PropType::ClearNail}) {
        SCOPED_TRACE(static_cast<int>(type));
        UIGamePropPageVo vo;
        vo.propType = type;
        vo.itemId = static_cast<ItemId>(static_cast<int>(type) + 1);
        Pages().PushView(UIConfig::UIGamePropPage, vo);
        Do("until UIGamePropPage");
        driver->Wait(0.2);
        const Ref<Image> icon = FindShown("UIGamePropPage/Panel/Item")->Get<Image>();
        // Must hold before the lines below read the sprite's size through it.
        ASSERT_TRUE(icon->sprite);
        // Two sizes of zero would be equal as well, so the picture must have a real one.
        EXPECT_GT(icon->sprite->size.x, 0);
        EXPECT_EQ(icon->node->Size(), icon->sprite->size);
        // The next round opens the same page with another picture, which would show a size left
        // over from this one.
        Pages().CloseView(UIConfig::UIGamePropPage);
    }
}

TEST_F(PropUse, ARefreshSwitchesOffTheButtonsEffects) {
    Play(2);
    const Ref<Node> button = MakeOnCanvas(
        "{AButton: {}, PropItem: {PropType: ClearNail, button: .}, children: {Icon: {Image: {}, GreyEffect: {}}}}");
    const Ref<GreyEffect> grey = button->Find("Icon")->Get<GreyEffect>();
    // The effect has to be on at first; otherwise the last check would hold without UpdateUI doing
    // anything.
    ASSERT_TRUE(grey->IsEnabled());
    button->Get<PropItem>()->UpdateUI();
    EXPECT_FALSE(grey->IsEnabled());
}

}  // namespace
