#include "events_pass/pass/PassController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/time/TimerUtil.h"
#include "support/GameTest.h"

namespace {

using PassCycle = GameTest;

constexpr int kDay = 86400;
/// The pass opens from this level on.
constexpr int kPassLevel = 5;

PassController& Pass() { return PassController::instance(); }
PassData& Data() { return Pass().passData(); }

/// What a won level does to the pass: the level rises, then the pass may start, then it takes the win's point.
void Win() {
    ++Saved<PlayerSaveData>().level;
    if (Pass().IsCanActivatePass()) Pass().ActivatePassEvent();
    Pass().AddStagingProgress(1);
}

// Below the unlock a win only fills the bank; the first win at the unlock starts the cycle before its point is added.
TEST_F(PassCycle, AWinBelowTheUnlockBanksAndTheFirstAtItStartsTheCycle) {
    GiveRecord("PlayerSaveData", {{"level", kPassLevel - 2}});
    Start();
    Win();
    EXPECT_EQ(Data().PassState, PassState::None);
    EXPECT_EQ(Data().BankDic.ValueOr(1, 0), 1);
    EXPECT_EQ(Data().StagingProgressDic.ValueOr(1, 0), 0);

    Win();  // this one brings the player to the unlock level
    EXPECT_EQ(Data().PassState, PassState::Activated);
    EXPECT_EQ(Data().Level, 1);
    EXPECT_TRUE(Pass().GetProgressByStep(1, 0).IsFinish) << "the starting gift takes no points";
    EXPECT_EQ(Pass().GetAllCanGetRewardCount(), 1) << "its premium half waits for a pass";
    EXPECT_EQ(Data().StagingProgressDic.ValueOr(1, 0), 1);
    EXPECT_EQ(Data().BankDic.ValueOr(1, 0), 2);
}

// Fourteen days on the cycle ends, the next theme is booked for a day after that tick, and the rotation wraps round.
TEST_F(PassCycle, FourteenDaysEndTheCycleAndADayLaterTheNextThemeStarts) {
    GiveRecord("PlayerSaveData", {{"level", kPassLevel}});
    Start();
    Win();
    ASSERT_EQ(Data().PassState, PassState::Activated);
    Pass().MarkBuyPass();

    Do(fmt::format("clock {}", 14 * kDay - 10));
    driver->Wait(1.5);
    EXPECT_EQ(Data().PassState, PassState::Activated);
    EXPECT_EQ(Pass().GetRemainingCooldownTime(), TimeSpan::zero());
    EXPECT_LE(Pass().GetRemainingPassTime(), TimeSpan(10));

    Do("clock 10");
    driver->Wait(1.5);
    EXPECT_EQ(Data().PassState, PassState::InBooking);
    EXPECT_EQ(Data().Theme, 2);
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Pass().GetRemainingPassTime(), TimeSpan::zero());
    EXPECT_NEAR(Pass().GetRemainingCooldownTime().count(), kDay, 2);
    EXPECT_TRUE(Data().IsBuyPass) << "a purchase covers the pause after its cycle";

    Win();
    EXPECT_EQ(Data().PassState, PassState::InBooking) << "a win before the booked time only adds its point";
    Do(fmt::format("clock {}", kDay));
    driver->Wait(1.5);
    EXPECT_EQ(Data().PassState, PassState::Activated);
    EXPECT_EQ(Data().Theme, 2);
    EXPECT_EQ(Data().Level, 1);
    EXPECT_FALSE(Data().IsBuyPass);

    Do(fmt::format("clock {}", 14 * kDay));
    driver->Wait(1.5);
    EXPECT_EQ(Data().Theme, 1) << "the last theme is followed by the first";
}

TEST_F(PassCycle, AThemeThatTheTableLacksFallsBackToTheFirst) {
    GiveRecord("PassData", {{"Theme", 7}});
    Start();
    EXPECT_EQ(Pass().SwitchToNextTheme(), 1);
    EXPECT_EQ(Pass().SwitchToNextTheme(), 2);
    Pass().SchedulePassActivation(TimerUtil::GetServerDateTime());
    EXPECT_EQ(Data().PassState, PassState::None) << "a booking must lie ahead";
}

// A save made during the cycle reads back with its times, so a restart keeps the same end.
TEST_F(PassCycle, ARestartKeepsTheCycleAndItsEnd) {
    GiveRecord("PlayerSaveData", {{"level", kPassLevel}});
    Session([&] {
        Start();
        Win();
        Do(fmt::format("clock {}", 3 * kDay));
    });
    Start({"--now", std::to_string(1'700'049'600 + 3 * kDay)});
    EXPECT_EQ(Data().PassState, PassState::Activated);
    EXPECT_NEAR(Pass().GetRemainingPassTime().count(), 11 * kDay, 5);
}

}  // namespace
