/*
 * Runs small interface widgets inside the started game and checks what a player would see at
 * chosen moments. Each test places a node from a line of YAML below the game's UI root, starts the
 * widget, lets time pass and reads the scene or a log of callbacks. The waits sit just before or
 * just after an expected change, so a different duration in a widget or its prop can fail a test
 * here.
 */
#include "engine/canvas/Label.h"
#include "foundation/inventory/ItemController.h"
#include "gameplay/startup/GameManager.h"
#include "support/GameTest.h"
#include "ui/reward/BubbleItemReward.h"
#include "ui/reward/CurrencyBar.h"
#include "ui/reward/UIFly.h"
#include "ui/widgets/CoinAniItem.h"
#include "ui/widgets/Drifting.h"
#include "ui/widgets/Flipping.h"
#include "ui/widgets/GraphicWidgets.h"
#include "ui/widgets/ShakeTips.h"

namespace {

/// The fly and the bubble reach the inventory and the pages, so these run in the whole game.
class Widgets : public GameTest {
protected:
    Widgets() { Start(); }

    // Frames run before the node is returned, so the widget has had its first update when a test
    // starts using it.
    Ref<Node> Place(const std::string& yaml) {
        const Ref<Node> made = Make(yaml, GameManager::instance->uiRoot);
        Frames();
        return made;
    }
};

TEST_F(Widgets, AFlyCallsTheFirstIconsStepsApartAndEndsOnce) {
    // The log spells the order of events: capitals S and C for the first icon's start and
    // completion, small letters for the other icons, E for the end. Three icons give "Sss", then
    // "Ccc", then one E. The second Play would add an X.
    const Ref<UIFly> fly = Place("{use: fly, UIFly: {maxCount: 3}}")->Get<UIFly>();
    std::string log;
    fly->onOneStepStart = [&] { log += "S"; };
    fly->onOneStepComplete = [&] { log += "C"; };
    fly->onStepStart = [&] { log += "s"; };
    fly->onStepComplete = [&] { log += "c"; };
    fly->Play({1, 1, 0}, {5, 9, 0}, [&] { log += "E"; });
    fly->Play({1, 1, 0}, {5, 9, 0}, [&] { log += "X"; });  // ignored while it plays
    Wait(0.5);
    EXPECT_TRUE(fly->IsPlaying());
    Wait(1);
    EXPECT_EQ(log, "SssCccE");
    EXPECT_FALSE(fly->IsPlaying());
    EXPECT_FALSE(fly->node->IsActive());

    log.clear();
    // With a single icon only the first icon's callbacks can fire. The start callbacks are not set
    // again, and "CE" without an S shows that a finished fly has let go of them.
    fly->SetMaxCount(1);
    fly->onOneStepComplete = [&] { log += "C"; };
    fly->onStepComplete = [&] { log += "c"; };
    fly->Play({1, 1, 0}, {5, 9, 0}, [&] { log += "E"; });
    Wait(1.05);
    EXPECT_EQ(log, "CE");

    log.clear();
    fly->Play({1, 1, 0}, {5, 9, 0}, [&] { log += "E"; });
    fly->onOneStepComplete = [&] { log += "C"; };
    // Stopping early still reports the completion and the end. The wait afterwards would let a
    // second report from the stopped icon show up in the log.
    fly->StopPlay();
    Wait(1.05);
    EXPECT_EQ(log, "CE");
}

TEST_F(Widgets, ABubblePopsUpWithItsRowsAndATapAfterwardsHidesIt) {
    const Ref<Node> node = Place("{use: reward-bubble}");
    const Ref<BubbleItemReward> bubble = node->Get<BubbleItemReward>();
    // A bubble with nothing to show stays hidden.
    bubble->Play({}, {3, 3, 0});
    EXPECT_FALSE(node->IsActive());

    bubble->Play({{6, 50}, {2, 1}}, {3, 3, 0});
    Wait(0.2);
    // A tap 0.2 s into the pop-up must not hide the bubble; the same tap 0.4 s later does.
    Click({100, 100});  // still popping up
    EXPECT_TRUE(node->IsActive());
    std::vector<std::string> counts;
    // Only active rows count, so a row that is switched off does not disturb the comparison. The
    // order is that of the rewards given: {6, 50} reads "x50".
    for (const Ref<Node>& row : node->Find("Content")->Children()) {
        if (row->IsActive()) counts.push_back(row->Find("Num")->Get<Label>()->text);
    }
    EXPECT_THAT(counts, testing::ElementsAre("x50", "x1"));
    Wait(0.4);
    Click({100, 100});
    EXPECT_FALSE(node->IsActive());
}

TEST_F(Widgets, ACounterCountsItsOwnItemFromWhatItShows) {
    const Ref<Node> bar = Place("{use: currency-bar, item: Nutsert}");
    const auto shown = [&] { return std::stoi(bar->Find("Text")->Get<Label>()->text); };
    ItemController::instance().AddItem(ItemId::Nutsert, 100);
    // The coins must not reach this bar, which follows Nutsert: the end value is 200, not 240.
    ItemController::instance().AddItem(ItemId::Coin, 40);
    Wait(0.5);
    const int halfway = shown();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    // A gain in the middle of counting goes on from the number on show. Two frames later the bar
    // is less than 10 further, so it has neither jumped to the first goal of 100 nor fallen back
    // to 0.
    ItemController::instance().AddItem(ItemId::Nutsert, 100);
    Frames(2);
    EXPECT_GE(shown(), halfway);
    EXPECT_LT(shown(), halfway + 10);
    Wait(1);
    EXPECT_EQ(shown(), 200);

    // Two frames are too few to count from 200 to 250, so reading 250 straight after hiding shows
    // the jump to the end.
    ItemController::instance().AddItem(ItemId::Nutsert, 50);
    Frames(2);
    bar->SetActive(false);  // a hidden counter finishes at once
    EXPECT_EQ(shown(), 250);
}

TEST_F(Widgets, AWandererNeverGoesToOneCornerTwiceInARow) {
    const Ref<Node> node =
        Place("{size: 10, UIRandomMovement: {moveSpeed: 600, minX: -100, maxX: 100, minY: -50, maxY: 50}}");
    // The limits in the YAML are taken relative to where the node starts, so the corners are added
    // to this position.
    const Vec3 start = node->LocalPosition();
    const std::array<Vec3, 4> corners{{{-100, -50, 0}, {100, -50, 0}, {100, 50, 0}, {-100, 50, 0}}};
    std::vector<int> visits;
    for (int frame = 0; frame < 600; ++frame) {
        Frames();
        for (int corner = 0; corner < 4; ++corner) {
            // A new leg sets off in the frame of the arrival, so it is seen within a frame's travel of the corner.
            const bool there = glm::distance(node->LocalPosition(), start + corners[corner]) < 12;
            if (there && (visits.empty() || visits.back() != corner)) visits.push_back(corner);
        }
    }
    ASSERT_GT(visits.size(), 10U);
    // Corner 0 is (-100, -50); the first leg has to lead to one of the other three.
    EXPECT_NE(visits.front(), 0);
    EXPECT_EQ(std::ranges::adjacent_find(visits), visits.end());
    for (int corner = 0; corner < 4; ++corner) EXPECT_THAT(visits, testing::Contains(corner));
}

TEST_F(Widgets, AFlipbookOfOneStaysAndOfThreeTakesTurns) {
    const Ref<Node> one = Place("{SpriteFrameItem: {}, children: {A: {use: image, sprite: Kit/spark}}}");
    const Ref<Node> three = Place(R"(
        SpriteFrameItem: {cutTime: 0.1}
        children: {A: {use: image, sprite: Kit/spark}, B: {use: image, sprite: Kit/spark}, C: {use: image, sprite: Kit/spark}})");
    std::string shownInTurn;
    // Each wait is as long as cutTime, so each sample sees the next picture, and after C it wraps
    // round to A. The names of all active children are added, so two pictures shown at once would
    // lengthen the string.
    for (int step = 0; step < 5; ++step) {
        Wait(0.1);
        for (const Ref<Node>& image : three->Children()) {
            if (image->IsActive()) shownInTurn += image->name;
        }
    }
    EXPECT_EQ(shownInTurn, "ABCAB");
    EXPECT_TRUE(one->Find("A")->IsActive());
}

TEST_F(Widgets, AShakeThatIsHiddenResumesWhereItStopped) {
    const Ref<Node> node = Place("{size: 100, ShakeTips: {}}");
    Wait(0.45);
    // Taken in the middle of a shake, when the scale is above 1, so that a restart from the
    // beginning would give other values.
    const Vec3 scale = node->LocalScale(), angles = node->LocalEuler();
    EXPECT_GT(scale.x, 1);
    node->SetActive(false);
    Wait(1);
    node->SetActive(true);
    // Compared exactly, because no frame runs between switching the node on and reading it.
    EXPECT_EQ(node->LocalScale(), scale);
    EXPECT_EQ(node->LocalEuler(), angles);
    Wait(3.2);  // one whole loop later it is back where it was
    EXPECT_NEAR(node->LocalScale().x, scale.x, 0.01f);
}

TEST_F(Widgets, BurstCoinsFlyOffOneByOneAndAllGoHomeAfterTheLast) {
    const Ref<Node> node = Place(R"(
        CoinAniItem: {}
        children: {A: {use: image, sprite: Kit/spark}, B: {use: image, sprite: Kit/spark}, C: {use: image, sprite: Kit/spark}})");
    const Vec3 target = node->Position() + Vec3(3, 0, 0);
    node->Get<CoinAniItem>()->StartAni(target);
    // The coins leave one after another: at 0.32 s A has arrived while C is still on its way.
    Wait(0.32);
    EXPECT_LT(glm::distance(node->Find("A")->Position(), target), 0.01f);
    EXPECT_GT(glm::distance(node->Find("C")->Position(), target), 0.1f);
    Wait(0.1);
    // Soon after the last arrival the coins are hidden and back at their local origin, ready for
    // another burst.
    for (const Ref<Node>& coin : node->Children()) {
        EXPECT_FALSE(coin->IsActive());
        EXPECT_EQ(coin->LocalPosition(), Vec3(0));
    }
}

TEST_F(Widgets, ACoinBurstSpreadsItsCoinsBeforeTheyFly) {
    const Ref<Node> node = Place("{use: coin-burst}");
    const Vec3 target = node->Position() + Vec3(0, 4, 0);
    node->Get<CoinAniItem2>()->StartAni(target);
    EXPECT_TRUE(node->IsActive());
    // At 0.65 s each coin lies more than 100 units from the middle; by 1.4 s the flight is over
    // and the coins are hidden at their origin again.
    Wait(0.65);
    for (const Ref<Node>& coin : node->Children()) EXPECT_GT(glm::length(coin->LocalPosition()), 100);
    Wait(0.75);
    for (const Ref<Node>& coin : node->Children()) {
        EXPECT_FALSE(coin->IsActive());
        EXPECT_EQ(coin->LocalPosition(), Vec3(0));
    }
}

// Each of the three amounts has its own part of the outline; switched off, all of them and the colour are nothing.
TEST_F(Widgets, AnOutlineSetterGivesEachAmountItsOwnPart) {
    const Ref<Node> text = Place(
        "{size: [300, 60], Label: {text: Hello}, OutlineSetter: {outlineColorHex: '#27335C', outlineThickness: 0.5, "
        "outlineDilate: 0.25, outlineSoftness: 0.1}}");
    const Ref<Label> label = text->Get<Label>();
    // The label receives a fifth of each amount: 0.5 becomes 0.1, 0.25 becomes 0.05 and 0.1
    // becomes 0.02.
    EXPECT_EQ(label->outlineColor, *Color::Parse("#27335C"));
    EXPECT_FLOAT_EQ(label->outline, 0.1f);
    EXPECT_FLOAT_EQ(label->faceDilate, 0.05f);
    EXPECT_FLOAT_EQ(label->outlineSoftness, 0.02f);

    std::vector<std::string> warnings;
    Log::Listen(self.WhileAlive([&](Log::Severity severity, const std::string& line) {
        if (severity == Log::Severity::Warning) warnings.push_back(line);
    }));
    const Ref<OutlineSetter> setter = text->Get<OutlineSetter>();
    // The amounts of 1 differ from those in force, so an outline still at 0.1 shows that the call
    // gave up before applying them.
    setter->SetOutlineProperties(true, "not a colour", 1, 1, 1);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("Invalid color hex string: not a colour")));
    EXPECT_FLOAT_EQ(label->outline, 0.1f) << "a bad colour changes nothing";

    // The colour and the amounts are valid here, yet the switch wins over them.
    setter->SetOutlineProperties(false, "#FFFFFF", 1, 1, 1);
    EXPECT_EQ(label->outlineColor, kClear);
    EXPECT_EQ(label->outline + label->faceDilate + label->outlineSoftness, 0);
}

}  // namespace
