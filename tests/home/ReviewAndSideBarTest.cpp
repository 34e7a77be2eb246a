/*
 * Drives the review page and the side bar gift through the shared GameTest fixture and judges them
 * from outside: which stars and buttons show, which host calls were made and what the save holds.
 * The review test runs its cases one after another in a single game, so each opening also shows
 * whether the one before left something behind. The side bar tests publish the enter event
 * themselves, which stands in for a real entrance.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "home/sidebar/ByteLeftBarController.h"
#include "support/GameTest.h"

namespace {

using Review = GameTest;

constexpr const char* kStars = "UIReviewPage/Panel/Image/";

// Star(3) gives "UIReviewPage/Panel/Image/Star3".
std::string Star(int number) { return fmt::format("{}Star{}", kStars, number); }
// The star itself is shown whether lit or not; only its child image is switched, so that child's
// state is what counts.
bool Lit(int number) { return FindShown(Star(number))->Find("Image (1)")->IsActive(); }

TEST_F(Review, OnlyFourOrFiveStarsGoOnToTheStoreAndEachOpenStartsAtFour) {
    struct Case {
        int tapped;  ///< 0 for none
        bool asksTheStore;
    };
    GiveRecord("PlayerSaveData", {{"level", 6}});
    Start();
    Do("until UIHomePage");
    Tap("UIHomePage/Top/SettingBtn");
    // The untouched page comes first. The openings after 3, 1 and 5 must each show four stars
    // again, which fails if the page keeps the last choice.
    for (const Case& c : {Case{0, true}, Case{3, false}, Case{1, false}, Case{5, true}, Case{4, true}}) {
        SCOPED_TRACE(c.tapped);
        Tap("UISettingPage/Panel/Review");
        Do("until UIReviewPage");
        driver->Wait(0.4);
        for (int star = 1; star <= 5; ++star) EXPECT_EQ(Lit(star), star <= 4);
        if (c.tapped > 0) Tap(Star(c.tapped));
        for (int star = 1; star <= 5; ++star) EXPECT_EQ(Lit(star), star <= (c.tapped > 0 ? c.tapped : 4));
        // Three of the cases ask the store, yet the count below may be at most one, so this read
        // is there to drop calls made before the tap.
        Calls("requestReview");
        Tap("UIReviewPage/Panel/Btn");
        EXPECT_EQ(Calls("requestReview").size(), c.asksTheStore ? 1U : 0U);
        EXPECT_FALSE(Pages().IsShowView(UIConfig::UIReviewPage));
    }
}

using SideBar = GameTest;

TEST_F(SideBar, TheHomeButtonHidesItselfWheneverItIsShown) {
    GiveRecord("PlayerSaveData", {{"level", 6}});
    Start();
    Do("until UIHomePage");
    // Reached through the page's node, because FindShown throws for a node that is hidden.
    const Ref<Node> button = Pages().GetUI(UIConfig::UIHomePage)->node->Find("Top/HomeByteLeftBarBtn");
    EXPECT_FALSE(button->IsActive());
    EXPECT_FALSE(button->Find("RedDot")->IsActive());
    // There is no wait before the next check: the button has to hide within this very call.
    button->SetActive(true);
    EXPECT_FALSE(button->IsActive());
    Bus().Publish(EventId_Byte_LeftBarEnter);
    driver->Wait(0.1);
    EXPECT_FALSE(button->IsActive()) << "even once the game counts as entered from the side bar";
}

TEST_F(SideBar, ThePageOffersTheGiftOnceTheGameWasEnteredFromTheSideBarAndGrantsItOnce) {
    Start();
    Pages().PushView(UIConfig::UIByteLeftBarPage);
    Do("until UIByteLeftBarPage");
    driver->Wait(0.4);
    // FindShown throws for what is not shown, so this pair says that only one of the two buttons
    // is visible.
    EXPECT_NO_THROW(FindShown("UIByteLeftBarPage/Panel/GoBtn"));
    EXPECT_THROW(FindShown("UIByteLeftBarPage/Panel/CollectBtn"), std::exception);
    Tap("UIByteLeftBarPage/Panel/GoBtn");
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIByteLeftBarPage)) << "the way to the side bar does nothing yet";

    Bus().Publish(EventId_Byte_LeftBarEnter);
    driver->Wait(0.1);
    EXPECT_TRUE(ByteLeftBarController::instance().IsLeftBarEnter());
    EXPECT_THROW(FindShown("UIByteLeftBarPage/Panel/GoBtn"), std::exception);

    const int before = ItemController::instance().GetItemCount(ItemKey{102});
    Tap("UIByteLeftBarPage/Panel/CollectBtn");
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemKey{102}), before + 1);
    EXPECT_EQ(Saved<PlayerSaveData>().isByteLeftBarCollected, 1);
    EXPECT_TRUE(ByteLeftBarController::instance().IsCollect());
    // The stored text is parsed as well, since a grant noted only in the live object would be lost
    // on a restart.
    EXPECT_EQ(Json::parse(Prefs::GetString("PlayerSaveData0"))["isByteLeftBarCollected"], 1);
    EXPECT_FALSE(Pages().HasUI(UIConfig::UIByteLeftBarPage)) << "destroyed as it closed";
    // The gift is an avatar, shown in the reward's row.
    EXPECT_TRUE(SkinController::instance().IsUnlock(16));
    Do("until UIRewardPage");
    driver->Wait(1.5);
    EXPECT_EQ(FindShown("UIRewardPage/Panel/Group/Item1/Content/Icon")->Get<Image>()->sprite,
              Sprite::Find("PropItem/reward_avatar"));
}

}  // namespace
