/*
 * Feeds small YAML levels to the level planner and checks what it works out: where a plate rests,
 * which blocks a screw pins, what covers it, and which levels are turned down. Read only plans a
 * level, so the geometry tests can use fixtures that Check would refuse. Refusal also runs Check
 * and turns an exception into its message. BesideAShape builds one scene around a chosen shape,
 * which three of the tests share.
 */
#include <gmock/gmock.h>

#include "bake/Yaml.h"
#include "bake/levels/LevelPlan.h"

using testing::HasSubstr;

namespace {

// The fixtures carry no number, so the 07 of this file name is where "level 7" in the refusals
// comes from.
LevelPlan::Level Read(const std::string& yaml) { return LevelPlan::Read("07-fixture.level", ParseYaml(yaml)); }

// Gives an empty string for a level that is accepted. Read stands inside the try, so a level that
// already fails while being read counts as refused too.
std::string Refusal(const std::string& yaml) {
    try {
        LevelPlan::Check(Read(yaml));
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(LevelSources, APlateLaidOverAnotherCoversItsScrewsAndPinsNothing) {
    const LevelPlan::Level level = Read(R"(
name: Fixture
colours: [1, 2]
blocks: [b]
plates:
  - {name: Under, shape: bar 3, at: [0, 0], colour: 1}
  - {name: Over, shape: bar 3, spin: 90, at: [0, 0], layer: 1, colour: 2}
)");
    ASSERT_EQ(level.plates.size(), 2u);
    const LevelPlan::Screw& middle = level.plates[0].screws[1];
    // This 0 is the index of the only block, while the 1 in `covers` is that of the second plate,
    // Over.
    EXPECT_EQ(middle.pins, std::vector<size_t>{0});
    EXPECT_EQ(middle.covers, std::vector<size_t>{1}) << "the upper plate crosses the middle hole";
    EXPECT_TRUE(level.plates[0].screws[0].covers.empty());
    EXPECT_TRUE(level.plates[1].screws[1].pins.empty());
    EXPECT_EQ(level.boxes, (std::vector<int>{1, 2})) << "one box for each three screws of a colour";
    EXPECT_NO_THROW(LevelPlan::Check(level));
}

TEST(LevelSources, AHoleOnTheLineBetweenTwoBlocksLiesOnBoth) {
    // The disc's one hole lies between the two layers of the low column: it rests there, not up at the outline.
    const LevelPlan::Level level = Read(R"(
name: Fixture
colours: [1]
blocks: ["b.\nbb", "b.\nbb"]
plates: [{name: Step, shape: disc 1, on: top, at: [1, 0.5], colour: 1}]
)");
    // Cells are 2.4 wide and the model is centred: two rows reach from -2.4 to 2.4, so the low
    // column ends at 0 and the high one at 2.4.
    const LevelPlan::Plate& step = level.plates.at(0);
    EXPECT_NEAR(step.position.y, 0, 1e-4f) << "the low column's top";
    EXPECT_EQ(step.screws.at(0).pins.size(), 2u);
}

// The screws are 2 + 1 + 3 = 6 of one colour, which fill two boxes, so the count is in order and
// the switch rule decides.
TEST(LevelSources, ASwitchOnADiscOverOtherScrewsIsNeverTheLast) {
    // The disc hangs in place on its one screw, so the bar's screws beneath it always outlast the switch; the back's
    // screws open it while it is shut.
    EXPECT_EQ(Refusal(R"(
name: Fixture
colours: [1]
blocks: [b]
plates:
  - {name: Under, shape: bar 2, at: [0, 0], colour: 1}
  - {name: Cap, shape: disc 1, at: [0, 0], layer: 1, colour: 1, switch: [1]}
  - {name: Back, shape: bar 3, on: back, at: [0, 0], colour: 1}
)"),
              "");
}

// Two columns: a cube below on the left, and above on the right a block of the shape under test. A disc on the
// cube's top reaches towards the shape; its head lies 0.3 from the shape's cell.
std::string BesideAShape(const std::string& shape) {
    // The disc's 0.375 of a 2.4 cell is 0.9 from the cube's middle, and the cube's edge is at 1.2,
    // which leaves the 0.3. Face and Back hold the shape, as a block that nothing pins is refused,
    // and bring the screws to the three that a box needs.
    return R"(
name: Fixture
colours: [1]
shapes: {S: {shape: )" +
           shape + R"(, of: b}}
blocks: [".S\nw."]
plates:
  - {name: Top, shape: disc 1, on: top, at: [0.375, 0], colour: 1}
  - {name: Face, shape: disc 1, at: [1, -0.25], colour: 1}
  - {name: Back, shape: disc 1, on: back, at: [1, -0.25], colour: 1}
)";
}

// `covered` says that the shape hides the screw of Top, `roomForTheDisc` that the whole level is
// accepted.
struct Beside {
    const char* shape;
    bool covered, roomForTheDisc;
};

class ShapesBesideAScrew : public testing::TestWithParam<Beside> {};

TEST_P(ShapesBesideAScrew, HideItAndMeetThePlateOnlyWhereTheyReachOverIt) {
    const LevelPlan::Level level = Read(BesideAShape(GetParam().shape));
    const LevelPlan::Screw& top = level.plates.at(0).screws.at(0);
    // Blocks are numbered as they are read, upper row first: the shape is 0 and the cube 1.
    EXPECT_EQ(top.pins, std::vector<size_t>{1}) << "the cube under it";
    EXPECT_EQ(top.blocks, GetParam().covered ? std::vector<size_t>{0} : std::vector<size_t>{});
    const std::string refusal = Refusal(BesideAShape(GetParam().shape));
    EXPECT_EQ(refusal.empty(), GetParam().roomForTheDisc) << refusal;
}

// A wedge or quarter is named for the way its slope or curve faces, a half for the side it fills.
// So "wedge down left" is cut away above the disc and leaves room, while "half left" is solid
// there and hides the screw.
INSTANTIATE_TEST_SUITE_P(LevelSources, ShapesBesideAScrew,
                         testing::Values(Beside{"cube", true, false}, Beside{"wedge down right", true, false},
                                         Beside{"wedge down left", false, true},
                                         Beside{"quarter down left", false, true}, Beside{"half left", true, false},
                                         Beside{"half right", false, true}, Beside{"half up", false, true}),
                         [](const testing::TestParamInfo<Beside>& info) {
                             // GoogleTest allows no spaces in a test's name: "half up" becomes
                             // "halfup".
                             std::string name = info.param.shape;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(LevelSources, APlateLiesOnTheFlatFaceOfAShape) {
    // Gives the whole position, and each check takes the axis that its face looks along. The
    // result is a copy, as the level it comes from is gone when the lambda returns.
    const auto heightOn = [](const std::string& shape, const std::string& plate) {
        return Read(R"(
name: Fixture
colours: [1]
shapes: {S: {shape: )" +
                    shape + R"(, of: b}}
blocks: [S]
plates: [)" + plate +
                    "]\n")
            .plates.at(0)
            .position;
    };
    // The half fills only the lower part of its cell, so its top is at the middle, 0, and not at
    // 1.2.
    EXPECT_NEAR(heightOn("half down", "{name: A, shape: bar 3, on: top, at: [0, 0], colour: 1}").y, 0, 1e-4f);
    EXPECT_NEAR(heightOn("half up", "{name: A, shape: bar 3, on: bottom, at: [0, 0], colour: 1}").y, 0, 1e-4f);
    // A plate without `on` goes to the front, which looks towards negative z: half of 2.4 is 1.2.
    EXPECT_NEAR(heightOn("wedge up left", "{name: A, shape: disc 1, at: [0.2, 0.2], colour: 1}").z, -1.2f, 1e-4f)
        << "the wedge's end";
    EXPECT_NEAR(heightOn("round front", "{name: A, shape: wheel 5, at: [0, 0], colour: 1}").z, -1.2f, 1e-4f)
        << "the wheel's face";
    EXPECT_NEAR(heightOn("cone up", "{name: A, shape: grid 2 2, on: bottom, at: [0, 0], colour: 1}").y, -1.2f, 1e-4f)
        << "the cone's base";
    EXPECT_NEAR(heightOn("round up", "{name: A, shape: disc 1, at: [0, 0], colour: 1}").z, -1.2f, 1e-4f)
        << "against the column's front";
}

TEST(LevelSources, APlateAgainstARoundColumnPinsItWhereItTouches) {
    // Four quarters make a column two cells wide; a square plate on its side touches it along the middle.
    const LevelPlan::Level level = Read(R"(
name: Fixture
colours: [1]
shapes:
  a: {shape: quarter left front, of: b}
  b: {shape: quarter right front, of: b}
  c: {shape: quarter left back, of: b}
  d: {shape: quarter right back, of: b}
blocks: [ab, cd]
plates: [{name: A, shape: grid 2 2, at: [0.5, 0], colour: 1}]
)");
    const LevelPlan::Plate& plate = level.plates.at(0);
    EXPECT_NEAR(plate.position.z, -2.4f, 1e-3f);
    // The plate straddles the seam at 0.5, so each hole has the left or the right front quarter
    // behind it, not both.
    for (const LevelPlan::Screw& screw : plate.screws) EXPECT_EQ(screw.pins.size(), 1u) << screw.hole;
}

TEST(LevelSources, AFallenShapeCollidesAsItsOwnOutline) {
    // The bake's pins, covers and the game's physics all read the shape's corners, so they agree.
    const LevelPlan::Level level = Read(BesideAShape("wedge down left"));
    const std::vector<Vec3> corners = LevelPlan::CornersOf(level.blocks.at(0));
    // A wedge is a prism between two triangles, 2 × 3 corners where a cube has 8.
    EXPECT_EQ(corners.size(), 6u);
    for (const Vec3 corner : corners) EXPECT_GE(corner.x + corner.y, -1e-4f) << "no corner in the cut-off half";
    const LevelPlan::Block round = {"Round",
                                    "",
                                    Vec3(0),
                                    2.4f,
                                    LevelPlan::ShapeOfBlock("round up"),
                                    LevelPlan::FacesOf(LevelPlan::ShapeOfBlock("round up"), 2.4f)};
    // The cube's corner is √2 × 1.2 = 1.70 from the upright axis and the radius is 1.2, which
    // leaves 0.50.
    EXPECT_NEAR(LevelPlan::Distance(Vec3(1.2f, 1.2f, 1.2f), round), std::sqrt(2.0f) * 1.2f - 1.2f, 0.01f)
        << "a round's corner is empty";
    // A point 0.8 from the axis and 1.0 up is inside, and inside counts as no distance.
    EXPECT_EQ(LevelPlan::Distance(Vec3(0.8f, 1.0f, 0), round), 0);
}

struct Refused {
    const char* name;
    const char* source;
    const char* message;
};

// Refused keeps bare pointers, so the built text needs an owner that outlives the tests; the
// c_str() of a temporary would dangle. It stands above the list that reads it, because globals in
// one file are set up in order.
const std::string kIntoASlope = BesideAShape("wedge down right");

class LevelRefusals : public testing::TestWithParam<Refused> {};

TEST_P(LevelRefusals, NameTheLevelAndThePiece) {
    const std::string refusal = Refusal(GetParam().source);
    EXPECT_THAT(refusal, HasSubstr("level 7 (Fixture)"));
    EXPECT_THAT(refusal, HasSubstr(GetParam().message));
}

// Some messages need counting. Two screws make no full box, hence "0 boxes". Four screws of colour
// 1 and two of colour 2 are six in all, which suits two boxes, yet each colour must fill its own.
// Hole3 is refused as a switch because Hole1 and Hole2 may come out first. In the swinging case, a
// bar left on Hole2 alone uncovers the screw beneath, which can then go before the switch; a disc
// on its one screw stays in place.
INSTANTIATE_TEST_SUITE_P(LevelSources, LevelRefusals,
                         testing::Values(Refused{"ScrewsShortOfABox", R"(
name: Fixture
colours: [1]
blocks: [b]
plates: [{name: A, shape: bar 2, at: [0, 0], colour: 1}]
)",
                                                 "2 screws are not three to each of 0 boxes"},
                                         Refused{"AColourShortOfItsBoxes", R"(
name: Fixture
colours: [1, 2]
boxes: [1, 2]
blocks: [b]
plates: [{name: A, shape: grid 3 2, at: [0, 0], colours: [1, 1, 1, 1, 2, 2]}]
)",
                                                 "4 screws of colour 1 are not three to each of its 1 boxes"},
                                         Refused{"TwoPlatesOfOneName", R"(
name: Fixture
colours: [1]
blocks: [b]
plates:
  - {name: A, shape: bar 3, at: [0, 0], colour: 1}
  - {name: A, shape: bar 3, on: back, at: [0, 0], colour: 1}
)",
                                                 "two pieces are named A"},
                                         Refused{"ABlockThatNothingPins", R"(
name: Fixture
colours: [1]
blocks: [b.b]
plates: [{name: A, shape: bar 3, at: [0, 0], colour: 1}]
)",
                                                 "no screw pins Block 1-1-3"},
                                         Refused{"ScrewsInARing", R"(
name: Fixture
colours: [1]
blocks: [b.b]
plates:
  - {name: A, shape: bar 2, on: right, at: [0, 0], lift: -4.8, colour: 1}
  - {name: B, shape: bar 2, on: left, at: [0, 0], lift: -3.9, colour: 1}
  - {name: C, shape: bar 2, spin: 90, at: [2, 0], colour: 1}
)",
                                                 "block each other in a ring: A/Hole1, A/Hole2, B/Hole1, B/Hole2"},
                                         Refused{"IceThatCannotThaw", R"(
name: Fixture
colours: [1]
blocks: [b]
plates: [{name: A, shape: bar 3, at: [0, 0], colour: 1, ice: [2]}]
)",
                                                 "the ice screw A/Hole2 has 2 other screws"},
                                         Refused{"OverlappingPlates", R"(
name: Fixture
colours: [1]
blocks: [b]
plates:
  - {name: A, shape: bar 3, at: [0, 0], colour: 1}
  - {name: B, shape: bar 3, at: [0, 0.3], colour: 1}
)",
                                                 "A and B overlap"},
                                         Refused{"APlateIntoABlock", R"(
name: Fixture
colours: [1]
blocks: [b]
plates: [{name: A, shape: bar 3, on: right, at: [0, 0], lift: -0.2, colour: 1}]
)",
                                                 "A runs into Block 1-1-1"},
                                         Refused{"UnderAnUprightModel", R"(
name: Fixture
colours: [1]
upright: true
blocks: [b]
plates: [{name: A, shape: bar 3, on: bottom, at: [0, 0], colour: 1}]
)",
                                                 "A lies underneath a model that only turns upright"},
                                         Refused{"OnlySwitchesLeft", R"(
name: Fixture
colours: [1]
blocks: [b]
plates: [{name: A, shape: bar 3, at: [0, 0], colour: 1, switch: [1, 2, 3]}]
)",
                                                 "only shut switch screws: A/Hole1, A/Hole2, A/Hole3"},
                                         Refused{"ASwitchThatCanBeTheLastScrew", R"(
name: Fixture
colours: [1]
blocks: [b]
plates: [{name: A, shape: bar 3, at: [0, 0], colour: 1, switch: [3]}]
)",
                                                 "the switch screw A/Hole3 can be left with only switch screws"},
                                         Refused{"ASwitchWhosePlateSwingsOffTheScrewBeneath", R"(
name: Fixture
colours: [1]
blocks: [b]
plates:
  - {name: Under, shape: disc 1, at: [0, 0], colour: 1}
  - {name: Over, shape: bar 2, at: [0.25, 0], layer: 1, colour: 1, switch: [2]}
)",
                                                 "the switch screw Over/Hole2 can be left with only switch screws"},
                                         Refused{"AScrewOnASlope", R"(
name: Fixture
colours: [1]
shapes: {/: {shape: wedge up left, of: r}}
blocks: [/]
plates: [{name: A, shape: bar 3, on: top, at: [0, 0], colour: 1}]
)",
                                                 "of A lies over the slope or round of Block 1-1-1"},
                                         Refused{"APlateIntoASlope", kIntoASlope.c_str(), "Top runs into Block 1-1-2"},
                                         Refused{"AShapeOfNoKind", R"(
name: Fixture
colours: [1]
shapes: {S: {shape: wedge up down, of: b}}
blocks: [S]
)",
                                                 "\"wedge up down\" needs two ways across each other"}),
                         [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

}  // namespace
