#include "drive/Monkey.h"
#include "support/GameTest.h"
#include "support/LongRuns.h"
#include "support/PlayerStages.h"

namespace {

/// The short run that every check makes; a longer one takes its seed and count from the environment:
/// UNFASTEN_MONKEY_SEED and UNFASTEN_MONKEY_INPUTS.
constexpr int64_t kInputs = 1200;
constexpr uint64_t kSeed = 1;

class MonkeyRun : public GameTest, public testing::WithParamInterface<PlayerStage> {};

// Random input over the whole game, from a save at each stage of play, finds no error, no stretch in which the player
// is held up, and no crash (the sanitising build stops at any report).
TEST_P(MonkeyRun, FindsNothingToMend) {
    for (const auto& [className, members] : GetParam().records) GiveRecord(className, members);
    const auto seed = static_cast<uint64_t>(FromEnvironment("UNFASTEN_MONKEY_SEED", kSeed));
    Start({"--seed", std::to_string(seed)});
    Monkey monkey(*driver, seed);
    try {
        monkey.Play(FromEnvironment("UNFASTEN_MONKEY_INPUTS", kInputs));
    } catch (const std::exception&) {
        // What the player saw when the fault came, beside the build's other pictures.
        Do(fmt::format("shot {}", (BuildFolder() / fmt::format("monkey-{}.png", GetParam().name)).string()));
        throw;
    }
    RecordProperty("inputs", static_cast<int>(monkey.Played()));
    RecordProperty("pages", fmt::format("{}", fmt::join(monkey.PagesReached(), " ")));
}

INSTANTIATE_TEST_SUITE_P(Stages, MonkeyRun, testing::ValuesIn(PlayerStages()),
                         [](const testing::TestParamInfo<PlayerStage>& info) { return info.param.name; });

}  // namespace
