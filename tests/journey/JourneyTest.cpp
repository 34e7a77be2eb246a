// The whole game as one player meets it, from a fresh save to the replay round, by taps and drags alone. Its four
// stages run side by side, each from the save that the stages before it would have left; the whole journey in one run
// is there too, off by default for its length (`--gtest_also_run_disabled_tests`).
#include "journey/Journey.h"

namespace {

class JourneyStage : public Journey, public testing::WithParamInterface<int> {};

TEST_P(JourneyStage, IsPlayedByTaps) {
    const Stage stage = Stages().at(static_cast<size_t>(GetParam()));
    if (GetParam() > 0) GiveTheSaveBefore(stage);
    Play(stage);
    if (stage.last == LastLevel() && !HasFailure()) Session([&] { CheckTheRecords(); });
}

INSTANTIATE_TEST_SUITE_P(Stages, JourneyStage, testing::Range(0, 4), [](const testing::TestParamInfo<int>& info) {
    const Journey::Stage stage = JourneyStage::Stages().at(static_cast<size_t>(info.param));
    return fmt::format("Levels{:02}To{:02}", stage.first, stage.last);
});

using WholeJourney = Journey;

TEST_F(WholeJourney, DISABLED_FromAFreshSaveToTheReplayRound) {
    for (const Stage& stage : Stages()) {
        Play(stage);
        if (HasFailure()) return;
    }
    Session([&] { CheckTheRecords(); });
}

}  // namespace
