/*
 * Checks the parts of a level that need no running game: breaking runs in a colour sequence,
 * building a sequence and its pool of screws, spacing the spare cells, and the triangle count of
 * the screw meshes. The run cases are data compared as whole sequences, so order matters. The
 * expected numbers are worked out by hand, and a change of spacing or indexing shows up here
 * first.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "gameplay/level/loading/ColourSequence.h"
#include "gameplay/level/pieces/SpareObj.h"
#include "support/EngineTest.h"

namespace {

using enum MatchColorType;
using Sequence = std::vector<MatchColorType>;

class LevelParts : public EngineTest {};

struct RunCase {
    std::string name;
    Sequence shuffled, broken;
};

void PrintTo(const RunCase& runCase, std::ostream* out) { *out << runCase.name; }

class RunBreaking : public LevelParts, public testing::WithParamInterface<RunCase> {};

TEST_P(RunBreaking, NoThreeBoxesInARowShareAColourWhereAnotherCanComeBetween) {
    Sequence sequence = GetParam().shuffled;
    // Works in place. In the last case the third xx1, at index 2, changes places with the first
    // xx2, at index 4, and counting starts again from there.
    ColourSequence::BreakRuns(sequence);
    EXPECT_EQ(sequence, GetParam().broken);
}

INSTANTIATE_TEST_SUITE_P(
    LevelParts, RunBreaking,
    testing::Values(
        RunCase{"ThirdSwapsWithTheNextOther", {xx2, xx2, xx2, xx5}, {xx2, xx2, xx5, xx2}},
        RunCase{"NoOtherLeavesTheRun", {xx3, xx3, xx3, xx3}, {xx3, xx3, xx3, xx3}},
        RunCase{"ARunAtTheEndStays", {xx1, xx4, xx4, xx4}, {xx1, xx4, xx4, xx4}},
        RunCase{"TheCountStartsAgainAfterASwap", {xx1, xx1, xx1, xx1, xx2, xx2}, {xx1, xx1, xx2, xx1, xx1, xx2}}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelParts, ABoxIndexPastThePaletteEndsTheSequenceThere) {
    // Box indices count from one: 1 gives xx4, 2 gives xx7, and 9 is past the three colours, so
    // the 3 behind it is not used.
    EXPECT_EQ(ColourSequence::Build({xx4, xx7, xx9}, {1, 2, 9, 3}, 12), Sequence({xx4, xx7}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("12")));
    const Sequence pool = ColourSequence::ScrewPool({xx4, xx7, xx4});
    // Each box brings three screws of its colour, so two xx4 boxes make six.
    EXPECT_EQ(std::ranges::count(pool, xx4), 6);
    EXPECT_EQ(std::ranges::count(pool, xx7), 3);
}

TEST_F(LevelParts, SpareCellsAreCentredOnTheBar) {
    const auto row = [](int count) {
        std::vector<float> xs;
        // The expected values follow (i - (count - 1) / 2) * 1.25; the first of four cells lies at
        // -1.5 * 1.25 = -1.875.
        for (int i = 0; i < count; ++i) xs.push_back(SpareObj::SlotX(i, count, 1.25f));
        return xs;
    };
    EXPECT_THAT(row(4), testing::ElementsAre(-1.875f, -0.625f, 0.625f, 1.875f));
    EXPECT_THAT(row(5), testing::ElementsAre(-2.5f, -1.25f, 0, 1.25f, 2.5f));
    EXPECT_FLOAT_EQ(row(6).front(), -3.125f);
}

}  // namespace

namespace {

TEST_F(LevelParts, ScrewsKeepToAboutTwoHundredTriangles) {
    for (const char* name : {"screw_common", "screw_star"}) {
        size_t triangles = 0;
        const std::shared_ptr<Mesh> mesh = Assets::Load<Mesh>(fmt::format("Meshes/{}.mesh", name));
        for (const Mesh::Part& part : mesh->parts) {
            // Three indices make one triangle, summed over all parts of the mesh.
            triangles += part.indices.size() / 3;
        }
        std::printf("%s: %zu triangles\n", name, triangles);
        EXPECT_LT(triangles, 260u) << name;
    }
}

}  // namespace
