/*
 * Checks the prize wheel's rules through its controller and saved record: how weights pick a row,
 * one win of each prize per cycle, protection from repeats, the box every five spins, and free
 * spins earned by won levels. All but the draw test run the game: they set up the record, spin,
 * then read the result back from the record, the controller or the item counts. The draw test
 * feeds made-up rows straight to the picker.
 */
#include "engine/core/Random.h"
#include "events_collect/turntable/TurntableController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/progress/LevelController.h"
#include "support/GameTest.h"
#include "ui/badges/RedPointController.h"

namespace {

using Rows = std::vector<Checked<Game_TurntableCfg>>;

/// The normal wheel's prizes that a win protects from a repeat, in the shipped table.
const std::set<int> kProtectedNormal = {5, 7};

/// The game's own tables, with the turntable's record as the test gives it.
class Turntable : public GameTest {
protected:
    static TurntableController& Model() { return TurntableController::instance(); }
    // Tests also write through this reference after the game has started, and the controller works
    // on what they wrote: with currentProgress set to 12, the next spin leaves 7.
    static TurntableSaveData& Record() { return Saved<TurntableSaveData>(); }
    static int Spin(int type, int collectType = TurntableController::kEarned) {
        const TurntableCollectArgs result = Model().Collect(type, 1, collectType);
        EXPECT_TRUE(result.isSuccess);
        return result.id;
    }
    /// Spins a whole cycle of the wheel, then starts the next as the wheel does.
    static std::vector<int> SpinACycle(int type) {
        std::vector<int> won;
        for (size_t i = 0; i < Model().GetTurntablCfgsByType(type)->size(); ++i) won.push_back(Spin(type));
        Model().ClearCollectTurntableIdsDic();
        return won;
    }
    static bool Badge() { return RedPointController::instance().GetItem(RedPoint::Key::Turntable_Btn, 0) != nullptr; }
};

/// Rows standing in for a wheel, with these weights.
Rows Weighted(const std::vector<int>& ratios) {
    // The rows are only pointed to, so they must outlive this call. A deque keeps earlier elements
    // in place as it grows at the end, where a vector could move them and leave the pointers
    // dangling.
    static std::deque<Game_TurntableCfg> kept;
    Rows rows;
    for (size_t i = 0; i < ratios.size(); ++i) {
        Game_TurntableCfg& row = kept.emplace_back();
        row.id = static_cast<int>(i) + 1;
        row.Ratio = ratios[i];
        rows.emplace_back(&row);
    }
    return rows;
}

TEST(TurntableDraw, EachRowTakesExactlyItsShareOfTheOutcomes) {
    struct Case {
        std::vector<int> ratios;
        std::vector<int> wins;  ///< by row, over every outcome of the draw
    };
    for (const Case& each : std::vector<Case>{{{10, 20, 70}, {10, 20, 70}},
                                              {{5, 0, 1}, {5, 0, 1}},  // no weight is never drawn; the last one is
                                              {{0, 0}, {1, 0}}}) {     // no weight at all: the first, at 0
        const Rows rows = Weighted(each.ratios);
        std::vector<int> wins(rows.size());
        // Draws run from 0 to the total less one. For {5, 0, 1} that is 0 to 5: 0 to 4 go to the
        // first row and 5 to the third. A total of 0 still makes one draw, at 0.
        for (int drawn = 0; drawn < std::max(1, TurntableHelper::TotalRatio(rows)); ++drawn) {
            ++wins[TurntableHelper::PickAt(rows, drawn, "Turntable")->id - 1];
        }
        EXPECT_EQ(wins, each.wins) << testing::PrintToString(each.ratios);
    }
}

TEST_F(Turntable, TheFirstSpinEverGivesPrizeOneAndEveryPrizeOnceACycle) {
    Start();
    EXPECT_EQ(Spin(TurntableController::kNormal), 1) << "whatever the weights";
    EXPECT_EQ(Model().GetCollectTurntableIdList(0), std::vector<int>{1});
    std::set<int> won = {1};
    for (int i = 0; i < 7; ++i) won.insert(Spin(TurntableController::kNormal));
    EXPECT_EQ(won, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Model().IsAllCollected(0));
    EXPECT_FALSE(Model().Collect(0, 1, TurntableController::kEarned).isSuccess) << "nothing left this cycle";
    EXPECT_FALSE(Model().IsAllCollected(1)) << "the wheels' cycles are apart";
    EXPECT_EQ(Record().totalCollectNum, 8);
    EXPECT_EQ(Model().GetProgressInt(0), 8);
    EXPECT_EQ(Model().GetProgressInt(1), 0);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::UniversalCard), 1) << "prize 7 holds one card";
}

// A prize whose counts fall short of its items, as a damaged table could have, pays nothing rather than read past
// them, and the spin still counts.
TEST_F(Turntable, APrizeWithoutItsCountsPaysNothing) {
    Start();
    // The table is changed in memory, and prize 1 is the row to change because the first spin of a
    // new record is sure to give it.
    ConfigData::game_turntable->GetById(1)->RewardAmount.clear();
    const int nuts = ItemController::instance().GetItemCount(ItemId::Nutsert);
    EXPECT_EQ(Spin(TurntableController::kNormal), 1);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), nuts);
    EXPECT_EQ(Model().GetProgressInt(0), 1);
}

TEST_F(Turntable, ABoughtSpinOnAnEmptiedWheelStartsItsNextCycle) {
    GiveRecord("TurntableSaveData",
               {{"totalCollectNum", 9}, {"collectIdDic", {{"1", {11, 12, 13, 14, 15, 16, 17, 18}}}}});
    Start();
    EXPECT_FALSE(Model().Collect(1, 1, TurntableController::kEarned).isSuccess);
    // All eight prizes are taken, so the list must be emptied before this win goes in; a win
    // merely added would leave nine.
    Spin(TurntableController::kSpecial, TurntableController::kBought);
    EXPECT_EQ(Model().GetCollectTurntableIdList(1).size(), 1u) << "paid for, so it is never refused";
}

// Over many cycles, the first spin of each follows the weights, and a prize that protects itself never comes back in
// the first three spins after the cycle that gave it.
TEST_F(Turntable, ManySeededCyclesFollowTheWeightsAndTheProtection) {
    Start();
    Random::Seed(7);
    constexpr int kCycles = 3000;
    std::map<int, int> firsts;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const std::vector<int> won = SpinACycle(TurntableController::kNormal);
        // The first cycle opens with the fixed prize 1 and has no earlier win to protect against,
        // so it would skew the shares. Every later one starts with both 5 and 7 just won, as a
        // cycle gives the whole wheel.
        if (cycle == 0) continue;
        ++firsts[won[0]];
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(kProtectedNormal.contains(won[i])) << "cycle " << cycle;
    }
    int total = 0;
    for (const auto& row : *Model().GetTurntablCfgsByType(0))
        total += kProtectedNormal.contains(row->id) ? 0 : row->Ratio;
    for (const auto& row : *Model().GetTurntablCfgsByType(0)) {
        const double expected = kProtectedNormal.contains(row->id) ? 0 : double(row->Ratio) / total;
        // Over 2999 first spins a share's standard error is at most about 0.009, so 0.025 leaves
        // room for more than two and a half of them.
        EXPECT_NEAR(double(firsts[row->id]) / (kCycles - 1), expected, 0.025) << "prize " << row->id;
    }
}

TEST_F(Turntable, AProtectionLastsThreeDrawsWhileTheLevelIsAtMostFiveAboveTheWin) {
    struct Case {
        int level;
        bool kept;
    };
    for (const Case& each : {Case{25, true}, Case{26, false}}) {
        SCOPED_TRACE(each.level);
        // Prize 5, won at level 20, against prize 1 alone; the rest of the wheel is won.
        Record().guaranteDic.clear();
        // Three draws to sit out, and 24 as the release level: level 25 still keeps the
        // protection, 26 ends it.
        Record().guaranteDic[5] = {3, 24};
        Record().collectIdDic[0] = {2, 3, 4, 6, 7, 8};
        // A count above 0 keeps the rule of the very first spin from giving prize 1, which would
        // hide whether the protection did it.
        Record().totalCollectNum = 1;
        if (!driver) Start();
        LevelController::instance().SetLevelId(each.level);
        // Kept, it sits out three draws and is then used up; released, the first check frees it.
        for (int draw = 0; draw < (each.kept ? 3 : 1); ++draw) {
            const int won = Spin(0);
            if (each.kept) EXPECT_EQ(won, 1);
            // Puts the prize back, so that the next draw again has 1 and 5 to choose from.
            // Otherwise only the protected 5 would remain, and it would be drawn despite its
            // protection.
            std::erase(Record().collectIdDic[0], won);
        }
        // A used up protection keeps its entry with a count of 0, while a released one loses its
        // entry.
        EXPECT_EQ(Record().guaranteDic.contains(5), each.kept);
        if (each.kept) EXPECT_EQ(Record().guaranteDic[5].num, 0);
    }
}

TEST_F(Turntable, WhenEveryPrizeLeftIsProtectedTheDrawGoesByWeightAndUsesTheirCounts) {
    // Only 5 and 7 are left on this wheel, and a release level of 99 keeps the player's level from
    // freeing either.
    GiveRecord(
        "TurntableSaveData",
        {{"totalCollectNum", 20},
         {"collectIdDic", {{"0", {1, 2, 3, 4, 6, 8}}}},
         {"guaranteDic", {{"5", {{"num", 3}, {"releaseLevel", 99}}}, {"7", {{"num", 3}, {"releaseLevel", 99}}}}}});
    Start();
    const int won = Spin(TurntableController::kNormal);
    EXPECT_TRUE(won == 5 || won == 7);
    const int other = won == 5 ? 7 : 5;
    EXPECT_EQ(Record().guaranteDic[other].num, 2);
    EXPECT_EQ(Record().guaranteDic[won].num, 3) << "won again, so protected anew";
}

TEST_F(Turntable, EveryFifthSpinOfAWheelOpensItsBoxOnce) {
    Start();
    for (int i = 0; i < 4; ++i) Spin(TurntableController::kNormal);
    EXPECT_FLOAT_EQ(Model().GetProgress(0), 0.8f);
    EXPECT_FALSE(Model().IsRewardBox(0));
    Spin(TurntableController::kNormal);
    EXPECT_TRUE(Model().IsRewardBox(0));
    EXPECT_FALSE(Model().IsRewardBox(1)) << "each wheel counts its own";
    const int nuts = ItemController::instance().GetItemCount(ItemId::Nutsert);
    const TurntableBoxCollectArgs box = Model().CollectBox(0);
    ASSERT_TRUE(box.isSuccess);
    EXPECT_GT(ItemController::instance().GetItemCount(ItemId::Nutsert) +
                  ItemController::instance().GetItemCount(ItemId::AddSpareItem),
              nuts);
    EXPECT_FALSE(Model().IsRewardBox(0));
    EXPECT_FLOAT_EQ(Model().GetProgress(0), 0);
    EXPECT_EQ(Record().totalCollectNum, 6) << "the box counts too";
    // Five of the eight prizes are gone, so without a new cycle the next five spins would run out
    // after three.
    Model().ClearCollectTurntableIdsDic();
    for (int i = 0; i < 5; ++i) Spin(TurntableController::kNormal);
    EXPECT_TRUE(Model().IsRewardBox(0)) << "again at ten";
}

TEST_F(Turntable, AProtectedBoxPrizeSitsOutTheNextFiveBoxes) {
    Start();
    Random::Seed(3);
    // Box prize 103 protects itself; only its box draws count, at any level.
    int sinceWon = -1;
    for (int box = 0; box < 400; ++box) {
        // Setting the count directly makes a box due each time without spinning: 5, 10, 15 and so
        // on.
        Record().progressDic[0] = (box + 1) * TurntableController::kSpinsPerBox;
        const int id = Model().CollectBox(0).id;
        // Counts this box before the check, so a win at box 10 gives 1 at box 11 and 5 at box 15;
        // box 16 is the first that may pay 103 again. Before the first win it stays at -1.
        if (sinceWon >= 0) ++sinceWon;
        if (id == 103) {
            EXPECT_TRUE(sinceWon < 0 || sinceWon > 5) << "box " << box;
            sinceWon = 0;
        }
    }
    EXPECT_GE(sinceWon, 0) << "it does come";
}

TEST_F(Turntable, WonLevelsEarnFreeSpinsAndEverySpinTakesOneOff) {
    Start();
    Frames(2);
    EXPECT_FALSE(Badge());
    for (int win = 1; win <= 5; ++win) Model().AddCurrentProgress(1);
    EXPECT_TRUE(Model().IsAutoPop());
    EXPECT_TRUE(Model().IsFree());
    Model().SetAutoPop();
    Model().AddCurrentProgress(1);
    EXPECT_FALSE(Model().IsAutoPop()) << "a sixth win keeps the spin and asks for no opening";
    EXPECT_TRUE(Model().IsFree());
    for (int win = 7; win <= 10; ++win) Model().AddCurrentProgress(1);
    EXPECT_TRUE(Model().IsAutoPop()) << "again at ten";
    Frames(70);
    EXPECT_TRUE(Badge());

    struct Case {
        int progress, collectType, left;
    };
    // A spin takes five off, but not below 0: 12 leaves 7, and 3 leaves 0. A bought spin does the
    // same.
    for (const Case& each : {Case{12, TurntableController::kEarned, 7}, Case{3, TurntableController::kEarned, 0},
                             Case{3, TurntableController::kBought, 0}}) {
        Record().currentProgress = each.progress;
        Model().ClearCollectTurntableIdsDic();
        Model().Collect(each.collectType == TurntableController::kBought ? 1 : 0, 1, each.collectType);
        EXPECT_EQ(Model().GetCurrentProgress(), each.left) << each.progress;
    }
    EXPECT_EQ(Model().GetRemainProgress(), 5);
    Frames(70);
    EXPECT_FALSE(Badge());
}

}  // namespace
