/*
 * Plays the reward chest and the flying icon through the running game: queued chests, direct ones
 * that cut in, replaced displays, skipping by taps and missing data. Rewards are pairs of item id
 * and count, so {6, 10} shows as x10. A test shows them through RewardHelper, runs frames until
 * the page is up, compares the slots with Counts and closes the chest with Collect. The ids that
 * come with the end of the queue are gathered in ends.
 */
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "foundation/inventory/ItemController.h"
#include "support/GameTest.h"
#include "ui/reward/RewardHelper.h"
#include "ui/reward/UIRewardFlyPage.h"
#include "ui/reward/UIRewardPage.h"

namespace {

// A spot away from the button, so a click here can skip the chest but not close it.
constexpr Vec2 kBlank{375, 1250};
/// Long enough for any chest to have dropped, opened and thrown out its rewards.
constexpr double kWholeChest = 2;

class Rewards : public GameTest {
protected:
    Rewards() {
        Start();
        Bus().Register(EventId_Reward_DequeueRewardQueueEnd, &self,
                       [this](const Payload& id) { ends.push_back(id.As<int>()); });
    }

    bool Shown() const { return Pages().IsShowView(UIConfig::UIRewardPage); }
    /// Runs frames until the page's first load has arrived.
    void UntilShown(PageKey page) {
        // A failed ASSERT_TRUE leaves only this helper, not the test that called it, which then
        // goes on.
        ASSERT_TRUE(driver->WaitUntil([&] { return Pages().IsShowView(page); }));
    }
    /// The counts on the slots in sight.
    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        // The slots that a chest doesn't use stay in the group but inactive, so they are passed
        // over. The page has to be in sight for the group to be found.
        for (const Ref<Node>& slot : FindShown("UIRewardPage/Panel/Group")->Children()) {
            if (slot->IsActiveInHierarchy()) counts.push_back(slot->Find("Content/Num")->Get<Label>()->text);
        }
        return counts;
    }
    // The wait comes first because the button stays hidden until the chest has played out.
    void Collect() {
        Wait(kWholeChest);
        Tap("UIRewardPage/Panel/Btn");
    }

    std::vector<int> ends;
};

TEST_F(Rewards, QueuedChestsShowOneAfterAnotherAndTheEndNamesTheLastShopRow) {
    RewardHelper::AddOnRewardQueue({{6, 10}}, 4001, 1);
    RewardHelper::AddOnRewardQueue({{6, 20}, {2, 1}}, 4002, 2);
    RewardHelper::AddOnRewardQueue({{6, 30}}, 4003, 3);
    Frames(2);
    // Closing one chest brings up the next without further frames, so Counts can be read straight
    // after Collect. The end must not be announced while a chest is still up.
    for (const auto& shown : {std::vector<std::string>{"x10"}, {"x20", "x1"}, {"x30"}}) {
        EXPECT_EQ(Counts(), shown);
        EXPECT_THAT(ends, testing::IsEmpty());
        Collect();
    }
    EXPECT_FALSE(Shown());
    EXPECT_THAT(ends, testing::ElementsAre(4003));

    // A queue that has ended can be started anew, and it then announces an end of its own.
    RewardHelper::AddOnRewardQueue({{6, 1}}, 4004, 1);
    Frames(2);
    Collect();
    EXPECT_THAT(ends, testing::ElementsAre(4003, 4004));
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), 0);  // the queue only shows
}

TEST_F(Rewards, ADirectChestThatReplacesAQueuedOneLetsTheQueueGoOnAfterIt) {
    int directClosed = 0;
    RewardHelper::AddOnRewardQueue({{6, 10}}, 4001, 1);
    RewardHelper::AddOnRewardQueue({{6, 20}}, 4002, 1);
    Frames(2);
    // This takes the place of the x10 chest, which isn't shown again. Closing it runs its own
    // callback and then lets the queue go on with x20.
    RewardHelper::OnReward({{7, 5}}, nullptr, [&] { ++directClosed; }, 1, "Test");
    Frames(2);
    EXPECT_EQ(Counts(), std::vector<std::string>{"x5"});
    // A direct reward is granted when it is shown, before the player collects it.
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Coin), 5);

    Collect();
    EXPECT_EQ(directClosed, 1);
    EXPECT_EQ(Counts(), std::vector<std::string>{"x20"});
    Collect();
    EXPECT_THAT(ends, testing::ElementsAre(4002));
}

// A display that another replaces keeps its close callback until the page closes, and then follows the one shown;
// when that one's callback shows a further chest, the rest wait for that chest too.
TEST_F(Rewards, AReplacedDisplaysCloseCallbackWaitsUntilThePageCloses) {
    std::vector<std::string> closed;
    RewardHelper::OnRewardShowView({{6, 1}}, nullptr, [&] { closed.emplace_back("first"); }, 1);
    UntilShown(UIConfig::UIRewardPage);
    RewardHelper::OnRewardShowView(
        {{6, 2}}, nullptr,
        [&] {
            closed.emplace_back("second");
            // Shown from within a close callback while "first" is still waiting. The new chest
            // goes before it, which gives the order second, third, first.
            RewardHelper::OnRewardShowView({{6, 3}}, nullptr, [&] { closed.emplace_back("third"); }, 1);
        },
        1);
    Frames(2);
    EXPECT_EQ(Counts(), std::vector<std::string>{"x2"});
    EXPECT_THAT(closed, testing::IsEmpty()) << "nothing goes on while a chest is up";

    Collect();
    EXPECT_THAT(closed, testing::ElementsAre("second"));
    Frames(2);
    EXPECT_EQ(Counts(), std::vector<std::string>{"x3"});
    Collect();
    EXPECT_THAT(closed, testing::ElementsAre("second", "third", "first"));
    EXPECT_FALSE(Shown());
}

TEST_F(Rewards, EverythingIsGrantedThoughOnlyTheSlotsThatExistShowIt) {
    RewardHelper::Rewards many;
    // The counts 1 to 10 add up to 55, and all of that is granted, though the page has just eight
    // slots and so stops at x8.
    for (int i = 1; i <= 10; ++i) many.push_back({6, i});
    RewardHelper::OnReward(many, 1, "Test");
    Frames(2);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8"}));
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), 55);
}

TEST_F(Rewards, OnlyASecondTapAfterHalfASecondSkipsTheChest) {
    RewardHelper::OnRewardShowView({{6, 10}, {7, 10}}, nullptr, nullptr, 1);
    UntilShown(UIConfig::UIRewardPage);
    const Ref<Node> page = Pages().GetUI(UIConfig::UIRewardPage)->node;
    const Ref<Node> button = page->Find("Panel/Btn");
    const Ref<Node> lastSlot = page->Find("Panel/Group/Item2/Content");
    // The clicks fall at about 0.3, 0.6 and 0.7 seconds. The first is inside the opening half
    // second and is ignored, the second counts as the first tap, and the third skips.
    Wait(0.3);
    Click(kBlank);  // too early to count
    Wait(0.3);
    Click(kBlank);  // counts as the first
    EXPECT_FALSE(button->IsActive());
    Wait(0.1);
    Click(kBlank);
    EXPECT_TRUE(button->IsActive());
    // A skip must leave the slots where the animation would have ended, at full size and in place,
    // and not frozen on their way.
    EXPECT_EQ(lastSlot->LocalScale(), Vec3(1));
    EXPECT_EQ(lastSlot->LocalPosition(), Vec3(0));

    Wait(kWholeChest);
    Click(kBlank);  // a skip after the end changes nothing
    EXPECT_TRUE(Shown());
    EXPECT_EQ(lastSlot->LocalScale(), Vec3(1));
}

TEST_F(Rewards, AChestWithoutDataOrRowsClosesOrFallsBackQuietly) {
    // Without data the page has nothing to show, so it closes itself and must not leave input
    // blocked.
    Pages().PushView(UIConfig::UIRewardPage);
    Frames(3);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(EventSystem::IsBlocked());

    // No such chest: the first one stands in. No such item: no icon, but its count.
    RewardHelper::OnRewardShowView({{6, 1}, {999, 3}}, nullptr, nullptr, 77);
    Wait(0.2);
    // The unknown chest 77 and the unknown item 999 cause one error between them, and the count of
    // the unknown item is still shown.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(Counts(), (std::vector<std::string>{"x1", "x3"}));
    EXPECT_FALSE(FindShown("UIRewardPage/Panel/Group/Item2/Content/Icon")->Get<Image>()->sprite);
    EXPECT_TRUE(FindShown("UIRewardPage/Panel/Group/Item1/Content/Icon")->Get<Image>()->sprite);
    EXPECT_EQ(FindShown("UIRewardPage/Panel/Box/Content/Box/BoxClose")->Get<Image>()->sprite,
              Sprite::Find("Reward/chest_wood"));
}

TEST_F(Rewards, TheFlyPagePopsTheIconAndFliesItToItsTargetIfItHasOne) {
    int closed = 0;
    const Ref<Node> target = Make("{pos: [2, 5, 0]}");
    Pages().PushView(UIConfig::UIRewardFlyPage, UIRewardFlyPageVo{{.OnClosed = [&] { ++closed; }}, 7, target});
    UntilShown(UIConfig::UIRewardFlyPage);
    const Ref<Node> icon = FindShown("UIRewardFlyPage/Panel/ItemFly");
    // At 1 second the icon stands at full size, not yet at its target. By 2.3 it has flown, and
    // the page has closed by itself and run its callback.
    Wait(1.0);
    EXPECT_NEAR(icon->LocalScale().x, 1, 1e-3);
    Wait(1.3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIRewardFlyPage));
    EXPECT_NE(target->LocalScale(), Vec3(1));  // the punch on arrival

    Pages().PushView(UIConfig::UIRewardFlyPage, UIRewardFlyPageVo{{.OnClosed = [&] { ++closed; }}, 7, nullptr});
    // Without a target there is no flight, so the page is done by 1.55 seconds. It is already
    // loaded from before, so there is no need to wait for it to appear.
    Wait(1.55);
    EXPECT_EQ(closed, 2);
}

}  // namespace
