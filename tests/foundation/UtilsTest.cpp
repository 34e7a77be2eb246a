/*
 * Exercises the gameplay helpers: chance and random order, reward and colour parsing, child
 * lookup, delayed calls, rotation, curves and range checks. Random helpers are drawn many times,
 * so a rule that must hold for every draw is tried often and a spread is judged by wide bounds.
 * Some helpers report bad input in the log, which the tests collect with TakeErrors, while others
 * throw or return an empty result; the expectations fix which way each one goes. Tests that depend
 * on time move it on with Wait.
 */
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "engine/core/Time.h"
#include "foundation/inventory/Items.h"
#include "foundation/util/Chance.h"
#include "foundation/util/Curves.h"
#include "foundation/util/RangeUtil.h"
#include "foundation/util/SpareUtils.h"
#include "foundation/util/Utils.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

constexpr int kDraws = 200;
constexpr const char* kBadPercentage = "百分比必须在0到100之间。";

using UtilsTest = EngineTest;

TEST_F(UtilsTest, ProbabilityIsSureAtItsEndsAndRefusesWhatLiesOutside) {
    // The ends are drawn repeatedly because a comparison that is off by one would fail only on a
    // rare roll.
    for (int draw = 0; draw < kDraws; ++draw) {
        EXPECT_FALSE(Utils::CheckProbability(0));
        EXPECT_TRUE(Utils::CheckProbability(100));
    }
    EXPECT_FALSE(Utils::CheckProbability(101));
    EXPECT_FALSE(Utils::CheckProbability(-1));
    // The list must match exactly, so it also shows that 0 and 100 log nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(kBadPercentage, kBadPercentage));

    int hits = 0;
    for (int draw = 0; draw < kDraws; ++draw) hits += Utils::CheckProbability(50) ? 1 : 0;
    // With 200 draws the mean is 100 and the standard deviation about 7, so the bounds 50 and 150
    // are some seven deviations away and a fair helper practically never fails.
    EXPECT_GT(hits, kDraws / 4);
    EXPECT_LT(hits, kDraws * 3 / 4);
}

TEST_F(UtilsTest, ARandomOrderIsANewListOfTheSameElements) {
    const std::vector<int> colours{1, 2, 3, 4, 5, 6, 7, 8};
    std::set<std::vector<int>> orders;
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::vector<int> order = Utils::RandomSortList(colours);
        EXPECT_THAT(order, UnorderedElementsAreArray(colours));
        orders.insert(order);
    }
    // Eight elements have 40320 orders, so 200 draws hardly ever repeat one. Asking for more than
    // 100 different orders leaves ample room.
    EXPECT_GT(orders.size(), kDraws / 2U);
    EXPECT_THAT(colours, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(Utils::RandomSortList(std::vector<int>{}), IsEmpty());
}

TEST_F(UtilsTest, DistinctPicksEndWhenTheDistinctValuesRunOut) {
    const std::vector<std::string> materials{"wood", "iron", "gold", "jade"};
    // Asking for nine of four values must return the four; drawing until nine were found would
    // never end.
    EXPECT_THAT(ArrayUtil::GetDistinctElements(materials, 9), UnorderedElementsAreArray(materials));
    EXPECT_THAT(ArrayUtil::GetDistinctElements(materials, 0), IsEmpty());

    // Five entries hold two distinct values, so a request for three yields two, and neither comes
    // twice.
    const std::vector<std::string> repeated{"wood", "wood", "iron", "wood", "iron"};
    for (int draw = 0; draw < kDraws; ++draw) {
        EXPECT_THAT(ArrayUtil::GetDistinctElements(repeated, 3), UnorderedElementsAre("wood", "iron"));
    }
    std::set<std::string> firsts;
    // One pick per draw must reach all four materials, which rules out a helper that favours the
    // front of the list.
    for (int draw = 0; draw < kDraws; ++draw) firsts.insert(ArrayUtil::GetDistinctElements(materials, 1).front());
    EXPECT_EQ(firsts.size(), materials.size());
}

TEST_F(UtilsTest, ShufflesKeepTheElementsAndCanLeaveOneOut) {
    std::vector<int> none, one{7};
    ArrayUtil::ShuffleArray(none);
    ArrayUtil::ShuffleArray(one);
    EXPECT_THAT(none, IsEmpty());
    EXPECT_THAT(one, ElementsAre(7));

    const std::vector<int> array{10, 11, 12, 13};
    for (int draw = 0; draw < kDraws; ++draw) {
        // The second argument is the index to leave out: index 1 drops 11. This overload returns a
        // new list, while the one above shuffles in place.
        EXPECT_THAT(ArrayUtil::ShuffleArray(array, 1), UnorderedElementsAre(10, 12, 13));
    }
    // Four elements allow the indices 0 to 3, so 4 is the first one refused.
    EXPECT_THROW(ArrayUtil::ShuffleArray(array, 4), std::out_of_range);
    EXPECT_THROW(ArrayUtil::ShuffleArray(array, -1), std::out_of_range);
    EXPECT_THAT(ArrayUtil::ListToArr(std::deque{1, 2, 3}, true), ElementsAre(3, 2, 1));
}

TEST_F(UtilsTest, RewardArraysArePairsOrNothing) {
    // Read as id and count in turn: (101, 5) and (102, 1). An odd length gives no result at all.
    const auto flat = Utils::GetRewardInfoByAry({101, 5, 102, 1});
    ASSERT_TRUE(flat);
    ASSERT_EQ(flat->size(), 2U);
    EXPECT_EQ((*flat)[1].id, 102);
    EXPECT_EQ((*flat)[1].count, 1);
    EXPECT_FALSE(Utils::GetRewardInfoByAry({101, 5, 102}));
    // An empty array is valid and gives an empty list; value() would throw if there were no
    // result.
    EXPECT_THAT(Utils::GetRewardInfoByAry({}).value(), IsEmpty());

    EXPECT_EQ(Utils::GetRewardInfo({101, 102}, {5, 1})->size(), 2U);
    EXPECT_FALSE(Utils::GetRewardInfo({101, 102}, {5}));
}

TEST_F(UtilsTest, TextsAndColours) {
    // The first six digits are read and the rest ignored: FF is 1, 80 is 128 of 255, 00 is 0.
    // Alpha is set to 1.
    const Color orange = Utils::HexToColor("FF8000ignored");
    EXPECT_FLOAT_EQ(orange.r, 1);
    EXPECT_FLOAT_EQ(orange.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0);
    EXPECT_FLOAT_EQ(orange.a, 1);
    EXPECT_THROW(Utils::HexToColor("FF80"), std::invalid_argument);

    EXPECT_THAT(Utils::ReadInArray("[1, 2,3]"), ElementsAre(1, 2, 3));
    EXPECT_THAT(Utils::ReadInArray("[]"), IsEmpty());
    EXPECT_THROW(Utils::ReadInArray("[1,x]"), std::invalid_argument);
    // The tick takes several bytes in UTF-8, so the text has to be split by character, not by
    // byte.
    EXPECT_EQ(Utils::TextToSpriteText("1✓"), "<sprite=1><sprite=✓>");
}

TEST_F(UtilsTest, ChildrenByIndexAndByPath) {
    const Ref<Node> parent = Make("{children: {Panel: {children: {Icon: {}}}, Other: {}}}");
    EXPECT_EQ(Utils::TryGetChild(parent, 1)->name, "Other");
    // The count is 2, one past the last valid index.
    EXPECT_FALSE(Utils::TryGetChild(parent, parent->ChildCount()));
    EXPECT_FALSE(Utils::TryGetChild(parent, -1));

    EXPECT_EQ(Utils::FindAndGetSceneObject(parent, "Panel/Icon")->name, "Icon");
    // Find stays silent about a missing path, whereas FindAndGetComponent below logs the path it
    // could not resolve.
    EXPECT_FALSE(Utils::Find<Node>(parent, "Panel/Gone"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(Utils::FindAndGetComponent<Node>(parent, "Panel/Gone"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("at path: Panel/Gone")));
}

TEST_F(UtilsTest, ADelayedCallWaitsForGameTime) {
    int calls = 0;
    Utils::CallWithDelay([&] { ++calls; }, 0.5f);
    // The empty callback comes due before the real one and must not disturb it.
    Utils::CallWithDelay(nullptr, 0.1f);
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(calls, 0);
    Time::SetScale(1);
    // Time at scale 0 did not count, so the delay starts here: 0.4 is short of 0.5, and 0.2 more
    // passes it.
    Wait(0.4);
    EXPECT_EQ(calls, 0);
    Wait(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilsTest, ARotationWithoutAnAxisTurnsAboutUp) {
    const Ref<Node> wheel = Node::Create("Wheel");
    // A zero vector cannot be normalised into an axis, hence the fallback to up.
    Utils::AddRotationEffect(wheel, 90, Vec3(0));
    Wait(1);
    // At 90 degrees per second, one second gives 90 degrees; 0.05 radians, nearly 3 degrees,
    // allows for uneven frames.
    EXPECT_NEAR(glm::angle(wheel->LocalRotation()), glm::radians(90.0f), 0.05f);
    EXPECT_NEAR(std::abs(glm::axis(wheel->LocalRotation()).y), 1, 1e-3f);
}

TEST_F(UtilsTest, CurvesAndAreas) {
    const Vec3 start(0), control(2, 2, 0), end(4, 0, 0);
    // Four points lie at 0.25, 0.5, 0.75 and 1, so the start is left out and the end included. At
    // 0.5 the weights are 0.25, 0.5 and 0.25, which gives x = 1 + 1 and y = 1.
    const std::vector<Vec3> path = MathUtil::Bezier2Path(start, control, end, 4);
    ASSERT_EQ(path.size(), 4U);
    EXPECT_EQ(path[1], BezierMath::Bezier_2(start, control, end, 0.5f));
    EXPECT_EQ(path[1], Vec3(2, 1, 0));
    EXPECT_EQ(path[3], end);

    const Ref<Node> eye = Node::Create("Eye"), target = Node::Create("Target");
    // The target is about 2.06 away and 14 degrees off forward. A sector of 60 degrees reaches 30
    // to each side and holds it; one of 20 reaches 10 and does not.
    target->SetPosition(kForward * 2.0f + kRight * 0.5f);
    EXPECT_TRUE(RangeUtil::Circle(eye, target, 3));
    EXPECT_TRUE(RangeUtil::Sector(eye, target, 3, 60));
    EXPECT_FALSE(RangeUtil::Sector(eye, target, 3, 20));
    // Width counts to both sides: 1 reaches 0.5, with the edge included, and 0.9 reaches only
    // 0.45.
    EXPECT_TRUE(RangeUtil::Rectangle(eye, target, 2, 1));
    EXPECT_FALSE(RangeUtil::Rectangle(eye, target, 2, 0.9f));
    // One unit behind is within the length, yet the rectangle extends forward only.
    target->SetPosition(-kForward);
    EXPECT_FALSE(RangeUtil::Rectangle(eye, target, 2, 1));
}

}  // namespace
