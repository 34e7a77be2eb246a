/*
 * Tests the puzzle collection's rules on the controller, without opening its pages. Each test
 * starts the game, forces the stored pictures into a wanted state through `Hold` and
 * `FinishAllBut`, then draws pieces or claims rewards and reads the same data back. These helpers
 * write the flags directly, so a test can begin one step before the change it is about. The first
 * test instead gives an old record before the start, because it checks how a loaded record is
 * merged with the table.
 */
#include "engine/core/Random.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "support/GameTest.h"

namespace {

using PuzzleModel = GameTest;

PuzzleController& Puzzles() { return PuzzleController::instance(); }
// Dereferences without a check: the group must exist. A test about a missing group has to ask the
// controller itself.
PuzzleGroup& Group(int id) { return *Puzzles().GetPuzzleGroupData(id); }
// The id must be in that group, since the result of the search is not compared with the end.
Puzzle& Picture(int group, int id) { return *std::ranges::find(Group(group).Puzzles, id, &Puzzle::Id); }

/// Marks so many pieces of a picture collected, from the first; nine also marks it finished.
void Hold(Puzzle& picture, int pieces) {
    // Pieces above the number are cleared too: `Hold(picture, 4)` leaves 1 to 4 collected and 5 to
    // 9 not, whatever was held before.
    for (PuzzlePiece& piece : picture.Pieces) piece.IsCollected = piece.Id <= pieces;
    picture.IsCollected = pieces == 9;
}

/// Every picture of the collection finished but these.
void FinishAllBut(const std::vector<std::pair<int, int>>& left) {
    for (auto& [key, group] : Puzzles().PuzzleData().PuzzleGroups) {
        for (Puzzle& picture : group.Puzzles) {
            // A listed picture is left as it is, so a test that needs a certain count must call
            // `Hold` on it afterwards.
            if (std::ranges::count(left, std::pair(group.Id, picture.Id)) == 0) Hold(picture, 9);
        }
        // Worked out after the group's pictures are set, so a group with a listed, unfinished
        // picture stays open.
        group.IsCollected = std::ranges::all_of(group.Puzzles, &Puzzle::IsCollected);
    }
}

int Count(const std::vector<std::pair<std::string, Json>>& tracked, const std::string& name) {
    return static_cast<int>(std::ranges::count(tracked, name, &std::pair<std::string, Json>::first));
}

// A record from an older version: picture 101 under way, and a picture whose row is gone since.
TEST_F(PuzzleModel, StartUpAddsWhatTheTableHasAndKeepsProgressAndRetiredPictures) {
    Json old = {{"Id", 101}, {"IsRewardClaimed", false}, {"IsCollected", false}, {"Pieces", Json::array()}};
    for (int id = 1; id <= 9; ++id) old["Pieces"].push_back({{"Id", id}, {"IsCollected", id <= 3}});
    Json retired = old;
    // Same progress as 101 under an id the table does not have.
    retired["Id"] = 199;
    // Only group 1 is in the record; the second group must come from the table.
    GiveRecord("PuzzleData", {{"PuzzleGroups", {{"1", {{"Id", 1}, {"Puzzles", {old, retired}}}}}}});
    Start();

    const auto& groups = Puzzles().PuzzleData().PuzzleGroups;
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups.begin()->first, "1");
    std::vector<int> ids;
    for (const Puzzle& picture : Group(1).Puzzles) ids.push_back(picture.Id);
    // Stored pictures keep their places at the front, even the retired one, and the table's other
    // five follow.
    EXPECT_EQ(ids, (std::vector<int>{101, 199, 102, 103, 104, 105, 106})) << "new pictures are appended";
    EXPECT_EQ(Puzzles().GetCollectedPuzzles(*ConfigData::game_puzzle->GetById(101)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Group(2).Id, 2);
    ASSERT_EQ(Group(2).Puzzles.size(), 6U);
    for (const Puzzle& picture : Group(2).Puzzles) {
        ASSERT_EQ(picture.Pieces.size(), 9U);
        // Ids run from 1 in order, so a piece's index is its id less one.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(picture.Pieces[static_cast<size_t>(i)].Id, i + 1);
    }
    EXPECT_FALSE(Puzzles().IsALLPuzzleCollected());
    EXPECT_EQ(Puzzles().PuzzleConfigData().size(), 2U);
    EXPECT_EQ(Puzzles().PuzzleConfigData().front().second.size(), 6U) << "the group lists keep only the table's rows";
}

// Three pictures left, holding 0, 1 and 8 pieces: by the defaults they weigh 10, 12 and 26 of 48.
TEST_F(PuzzleModel, TheLevelsPieceFollowsTheWeightsAndNeverComesFromAFinishedPicture) {
    Start();
    FinishAllBut({{1, 102}, {1, 104}, {2, 203}});
    Hold(Picture(1, 102), 0);
    Hold(Picture(1, 104), 1);
    Hold(Picture(2, 203), 8);
    // A copy taken once the three pictures are set; each draw starts again from it.
    const PuzzleData before = Puzzles().PuzzleData();
    constexpr int kDraws = 4800;
    std::map<int, int> picked;
    for (int seed = 1; seed <= kDraws; ++seed) {
        // A seed for each draw makes the whole count repeatable from run to run.
        Random::Seed(static_cast<uint64_t>(seed));
        // A draw collects its piece, so without this the pictures would fill up and the weights
        // shift.
        Puzzles().PuzzleData().PuzzleGroups = before.PuzzleGroups;
        const std::optional<PuzzlePieceWithConfig> piece = Puzzles().CollectRandomPuzzlePiece();
        ASSERT_TRUE(piece);
        ++picked[piece->PuzzleConfig->id];
    }
    // Checked before the loop below, whose `picked[id]` would add a missing picture with a count
    // of 0.
    EXPECT_EQ(picked.size(), 3U) << "only the unfinished pictures are drawn";
    constexpr double kTotalWeight = 48, kTolerance = 0.025;  // of the draws
    for (const auto& [id, weight] : std::map<int, double>{{102, 10}, {104, 12}, {203, 26}}) {
        // Of 4800 draws the three should get about 1000, 1200 and 2600, each within 4800 * 0.025 =
        // 120.
        EXPECT_NEAR(picked[id], kDraws * weight / kTotalWeight, kDraws * kTolerance) << id;
    }
}

TEST_F(PuzzleModel, ThePieceThatFinishesAGroupFinishesItsPictureThenTheGroup) {
    Start();
    FinishAllBut({{1, 106}});
    Hold(Picture(1, 106), 8);
    // Takes out what was tracked so far, leaving only the events of the draw for the next call.
    Tracked();

    const std::optional<PuzzlePieceWithConfig> piece = Puzzles().CollectRandomPuzzlePiece();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->PuzzlePiece.Id, 9) << "the only piece missing";
    EXPECT_TRUE(Picture(1, 106).IsCollected);
    EXPECT_TRUE(Group(1).IsCollected);
    const auto tracked = Tracked();
    // Both numbers are totals over the collection: twelve pictures in two groups, all finished
    // now. The comparison also fixes the order, picture before group.
    const std::vector<std::pair<std::string, Json>> expected{{"Puzzle_pic_complete", {{"pic_number", 12}}},
                                                             {"Puzzle_group_complete", {{"group_number", 2}}}};
    std::vector<std::pair<std::string, Json>> puzzle;
    // Other events may be tracked in between, so only those of the puzzle are kept.
    std::ranges::copy_if(tracked, std::back_inserter(puzzle),
                         [](const auto& event) { return event.first.starts_with("Puzzle_"); });
    EXPECT_EQ(puzzle, expected);

    EXPECT_FALSE(Puzzles().CollectRandomPuzzlePiece()) << "nothing is left to draw";
    EXPECT_FALSE(Puzzles().CollectRandomPieceFromCurrentPuzzle(&Picture(1, 106))) << "nor in the finished picture";
    EXPECT_FALSE(Puzzles().CollectRandomPieceFromCurrentPuzzle(nullptr));
    // Covers the three empty draws alone, as the earlier events were already taken; a finished
    // picture must not be reported again.
    EXPECT_EQ(Count(Tracked(), "Puzzle_pic_complete"), 0);
    EXPECT_TRUE(Puzzles().IsALLPuzzleCollected());
}

TEST_F(PuzzleModel, TheExtraPieceComesFromTheSamePicture) {
    Start();
    Hold(Picture(2, 205), 4);
    // Counts the five draws that remain after four pieces; the piece drawn need not have this id,
    // since the order is random.
    for (int piece = 5; piece <= 9; ++piece) {
        const std::optional<PuzzlePieceWithConfig> drawn =
            Puzzles().CollectRandomPieceFromCurrentPuzzle(&Picture(2, 205));
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->PuzzleConfig->id, 205);
    }
    EXPECT_TRUE(Picture(2, 205).IsCollected);
    EXPECT_FALSE(Group(2).IsCollected) << "five pictures are still to do";
    // Counts finished pictures, not pieces, so the nine pieces of 205 make one.
    EXPECT_EQ(Puzzles().GetCollectedCountByGroup(2), 1);
}

TEST_F(PuzzleModel, APicturesRewardIsPaidOnceAndAnEmptyOneLeavesItsBadgeOn) {
    Start();
    Hold(Picture(1, 101), 9);
    EXPECT_TRUE(Puzzles().CheckHasReward());
    const Game_PuzzleCfg& row = *ConfigData::game_puzzle->GetById(101);
    const int coins = ItemController::instance().GetItemCount(7);

    // A copy of the row whose reward type 0 pays nothing, so the claim has to be refused and the
    // picture stay open for the real one.
    Game_PuzzleCfg nothing = row;
    nothing.RewardType = {0};
    nothing.RewardAmount = {1};
    Puzzles().GetPuzzleReward(nothing, Picture(1, 101));
    EXPECT_FALSE(Picture(1, 101).IsRewardClaimed);
    EXPECT_TRUE(Puzzles().CheckHasReward());

    Puzzles().GetPuzzleReward(row, Picture(1, 101));
    EXPECT_TRUE(Picture(1, 101).IsRewardClaimed);
    // The gain is checked against the row's own amount, so a change in the table does not break
    // the test.
    EXPECT_EQ(ItemController::instance().GetItemCount(7), coins + row.RewardAmount.at(0));
    EXPECT_FALSE(Puzzles().CheckHasReward());
    driver->Wait(3);
}

TEST_F(PuzzleModel, AFinishedGroupWaitsForItsAvatarEvenWithEveryPictureClaimed) {
    Start();
    // An empty list leaves nothing out: both groups are finished.
    FinishAllBut({});
    for (auto& [key, group] : Puzzles().PuzzleData().PuzzleGroups) {
        group.IsCollected = true;
        // With each picture claimed, the avatars are the only rewards left that can keep the badge
        // on.
        for (Puzzle& picture : group.Puzzles) picture.IsRewardClaimed = true;
    }
    EXPECT_TRUE(Puzzles().CheckHasReward());
    Puzzles().GetGroupReward(Group(1));
    EXPECT_TRUE(Group(1).IsRewardClaimed);
    // Counted rather than searched, so an avatar added twice would fail as well.
    EXPECT_EQ(std::ranges::count(Saved<PlayerSaveData>().skinUnlockList, 17), 1);
    EXPECT_TRUE(Puzzles().CheckHasReward()) << "the second group is still to claim";
    Puzzles().GetGroupReward(Group(2));
    EXPECT_FALSE(Puzzles().CheckHasReward());
}

TEST_F(PuzzleModel, QueriesAboutAGroupThatIsMissingAnswerEmpty) {
    Start();
    Game_PuzzleCfg stray;
    stray.id = 901;
    // Group 9 is not in the collection, so the lookups fail at the group. Further down the group
    // is set to 1, which exists, and the search fails at picture 901 instead.
    stray.Group = 9;
    EXPECT_EQ(Puzzles().GetPuzzleGroupData(9), nullptr);
    EXPECT_EQ(Puzzles().GetPuzzleData(stray), nullptr);
    EXPECT_TRUE(Puzzles().GetCollectedPuzzles(stray).empty());
    EXPECT_EQ(Puzzles().GetCollectedCountByGroup(9), 0);
    EXPECT_FALSE(Puzzles().CheckPuzzleIsCollected(stray));
    stray.Group = 1;
    EXPECT_FALSE(Puzzles().CheckPuzzleIsCollected(stray));
}

}  // namespace
