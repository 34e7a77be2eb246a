// The bands of the difficulty table: which tallies fail, and that each fault names the level and its band.
#include <gmock/gmock.h>

#include "levels/LevelTable.h"

namespace {

using LevelRun::Player;
using testing::HasSubstr;

struct Case {
    int id;
    bool hard;
    int botWins, randomWins;  ///< of 20 runs each
    const char* fault;        ///< a piece of the one fault expected, or nothing
};

// Builds a tally of 40 runs, 20 by each player with seeds 1 to 20. The first wins are given out in
// order: with botWins 13, runs 0 to 12 are won and the other seven end "full", which makes 65%.
LevelTable::Tally Tally(const Case& row) {
    LevelTable::Tally tally{{row.id, "Kite", row.hard, 30, 3}};
    for (int run = 0; run < 20; ++run) {
        LevelTable::Count(tally, Player::Bot, run + 1, run < row.botWins ? "win" : "full");
        LevelTable::Count(tally, Player::Random, run + 1, run < row.randomWins ? "win" : "full");
    }
    return tally;
}

TEST(LevelTable, EachLevelKeepsToItsBand) {
    // The rows sit on both sides of each limit. For an ordinary level 13 of 20 (65%) passes and 12
    // (60%) fails. A hard level passes at 5 (25%) and 13 (65%) and fails at 4 and 14. Random taps
    // may win all 20 at level 9, but at level 10 only 4 pass and 5 are a fault.
    const Case cases[] = {
        {1, false, 20, 20, nullptr},
        {4, false, 19, 0, "level 4 (Kite): the bot won 95%, not always"},
        {6, false, 13, 20, nullptr},
        {6, false, 12, 0, "under 65% for an ordinary level"},
        {12, true, 5, 0, nullptr},
        {12, true, 13, 0, nullptr},
        {12, true, 4, 0, "outside 25% to 65% for a hard level"},
        {12, true, 14, 0, "outside 25% to 65% for a hard level"},
        {9, false, 20, 20, nullptr},
        {10, false, 20, 4, nullptr},
        {10, false, 20, 5, "random taps won 25%"},
    };
    for (const Case& row : cases) {
        const std::vector<std::string> faults = LevelTable::Faults(Tally(row));
        SCOPED_TRACE(testing::Message() << "level " << row.id << ", bot " << row.botWins << ", random "
                                        << row.randomWins);
        if (row.fault == nullptr) {
            EXPECT_THAT(faults, testing::IsEmpty());
        } else {
            // Stops before faults[0] is read from an empty list, and shows that one cause gives
            // one fault.
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_THAT(faults[0], HasSubstr(row.fault));
        }
    }
}

TEST(LevelTable, AStuckOrBrokenRunIsAFaultWhateverTheWins) {
    // This tally alone has no fault, so both faults come from the two runs added next, which bring
    // the total to 42.
    LevelTable::Tally tally = Tally({7, false, 20, 20, nullptr});
    LevelTable::Count(tally, Player::Random, 9, "stuck");
    LevelTable::Count(tally, Player::Bot, 3, "error: the level did not load");
    const std::vector<std::string> faults = LevelTable::Faults(tally);
    EXPECT_THAT(faults, testing::ElementsAre(HasSubstr("1 of 42 runs were stuck with screws left (seed 9, random)"),
                                             HasSubstr("the level did not load")));
    EXPECT_THAT(LevelTable::Print({tally}), HasSubstr("<"));
}

}  // namespace
