/*
 * Tests the tree of badge nodes through its controller, its bus events and the widgets that show
 * it. A setting changes the tree at once, but widgets follow only after an update about a second
 * later, which is why the tests wait 1.1 seconds before they look at one. The fixture counts those
 * updates and builds badges from YAML.
 */
#include "foundation/events/CallSubManager.h"
#include "support/EngineTest.h"
#include "ui/badges/RedPointItem.h"

namespace {

using RedPoint::Key;

class Badges : public EngineTest {
protected:
    Badges() {
        controller.init();
        Bus().Register(RedPoint_Update, &self, [this] { ++updates; });
    }

    Ref<Node> Badge(const std::string& key, int id = 0) {
        // Doubled braces are literal ones to fmt: Build and 0 give {size: 40, RedPointItem:
        // {myKey: Build, myID: 0}}.
        return MakeOnCanvas(fmt::format("{{size: 40, RedPointItem: {{myKey: {}, myID: {}}}}}", key, id));
    }

    RedPointController& controller = RedPointController::instance();
    int updates = 0;
};

TEST_F(Badges, ALeafBringsItsAncestorsWithItAndShowsOnItsWidgets) {
    const Ref<Node> build = Badge("Build"), turntable = Badge("Turntable_Btn"), race = Badge("Race_Btn");
    controller.SetPoint(Key::Turntable_Btn, true, 0);
    ASSERT_TRUE(controller.GetItem(Key::Build, 0));
    // Only the turntable was set; the node for Build came into being as its ancestor and counts it
    // as a child.
    EXPECT_EQ(controller.GetItem(Key::Build, 0)->GetCount(), 1);
    // The tree has changed, but no frame has run yet and so the widget is still hidden.
    EXPECT_FALSE(build->IsActive());
    Wait(1.1);
    EXPECT_TRUE(build->IsActive());
    EXPECT_TRUE(turntable->IsActive());
    EXPECT_FALSE(race->IsActive());

    // Off again: the ancestor stays, but with nothing under it.
    Bus().Publish(RedPoint_Set, RedPoint::Event{Key::Turntable_Btn, false, 0});
    Wait(1.1);
    EXPECT_TRUE(controller.GetItem(Key::Build, 0));
    EXPECT_FALSE(build->IsActive());
    EXPECT_FALSE(turntable->IsActive());
}

TEST_F(Badges, EachIdOfAKeyIsALeafOfItsOwn) {
    controller.SetPoint(Key::Shop_Item, true, 5);
    controller.SetPoint(Key::Shop_Item, true, 7);
    controller.SetPoint(Key::Shop_Item, true, 7);
    controller.SetPoint(Key::Shop_Item, false, 5);
    // Id 9 was never set, so clearing it must change nothing. Of the five settings only id 7 is
    // left, and only once although it was set twice.
    controller.SetPoint(Key::Shop_Item, false, 9);
    const auto shop = controller.GetItem(Key::Shop, 123);  // a root's id is not compared
    ASSERT_TRUE(shop);
    // Has to hold before front() is called, which needs a child to be there.
    ASSERT_EQ(shop->GetCount(), 1);
    EXPECT_EQ(shop->children.front()->id, 7);
    EXPECT_FALSE(controller.GetItem(Key::Shop_Item, 5));
    EXPECT_EQ(controller.GetPath(Key::Build_DailyReward_Item),
              (std::vector<Key>{Key::Build, Key::Build_DailyReward, Key::Build_DailyReward_Item}));
    EXPECT_EQ(controller.GetParent(Key::Shop), Key::Not);
}

// The settings fall at 0, 0.3 and 0.6 seconds and the loop ends at 0.9. The next look, at 1.55, is
// 0.95 after the last setting and finds no update; at 1.65, 1.05 after it, there is one. Had the
// delay run from the first setting, an update would have come at 1.0.
TEST_F(Badges, SettingsInQuickSuccessionGiveOneUpdateASecondAfterTheLast) {
    for (int i = 0; i < 3; ++i) {
        controller.SetPoint(Key::Pass_Btn, i % 2 == 0, 0);
        Wait(0.3);
    }
    EXPECT_EQ(updates, 0);
    Wait(0.65);
    EXPECT_EQ(updates, 0);
    Wait(0.1);
    EXPECT_EQ(updates, 1);
    // A further two seconds show that the update does not repeat.
    Wait(2);
    EXPECT_EQ(updates, 1);
}

// The request hands out the node itself: it follows later settings, and stays valid once unset.
TEST_F(Badges, TheRequestAnswersTheLiveNode) {
    controller.SetPoint(Key::Turntable_Btn, true, 0);
    const Payload answer = CallSubManager::instance().Call(RedPoint_Get, RedPoint::Event{Key::Build, true, 0});
    ASSERT_TRUE(answer.Is<std::shared_ptr<const RedPoint::Data>>());
    const auto build = answer.As<std::shared_ptr<const RedPoint::Data>>();
    // Compares pointers, so an equal copy would not pass.
    EXPECT_EQ(build, controller.GetItem(Key::Build));
    controller.SetPoint(Key::Race_Btn, true, 0);
    // Turntable_Btn and Race_Btn are now both children of Build, seen through the pointer fetched
    // before the second was set.
    EXPECT_EQ(build->GetCount(), 2);

    const auto turntable = CallSubManager::instance()
                               .Call(RedPoint_Get, RedPoint::Event{Key::Turntable_Btn, true, 0})
                               .As<std::shared_ptr<const RedPoint::Data>>();
    controller.SetPoint(Key::Turntable_Btn, false, 0);
    EXPECT_EQ(build->GetCount(), 1);
    // The shared pointer keeps the removed leaf alive and readable, while a new request for its
    // key below comes back empty.
    EXPECT_EQ(turntable->key, Key::Turntable_Btn);
    EXPECT_TRUE(CallSubManager::instance().Call(RedPoint_Get, RedPoint::Event{Key::Turntable_Btn}).IsEmpty());
}

TEST_F(Badges, TheControllerHearsTheAddEvent) {
    // A second subscription of the same kind is refused, which shows that the controller holds one.
    Bus().Register(RedPoint_Add, &controller, [] {});
    // TakeErrors also empties the list, so this expected error does not fail the test in the
    // fixture's destructor.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(std::string("相同订阅=====") + RedPoint_Add));
    Bus().Publish(RedPoint_Add);
    // Gives work that the event may have put off a frame to run in, so that its errors would be
    // seen.
    Frames();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Badges, AnUnboundOrSilentBadgeNeverShows) {
    // The first badge names no key. The second names the key that is set below, but its component
    // is RedPoint_RaceItem.
    const Ref<Node> unbound = MakeOnCanvas("{size: 40, RedPointItem: {}}");
    const Ref<Node> silent = MakeOnCanvas("{size: 40, RedPoint_RaceItem: {myKey: Race_Btn}}");
    controller.SetPoint(Key::Race_Btn, true, 0);
    // Long enough for the update to have gone out, so a badge that reacted to it would be showing
    // by now.
    Wait(1.1);
    EXPECT_FALSE(unbound->IsActive());
    EXPECT_FALSE(silent->IsActive());
}

}  // namespace
