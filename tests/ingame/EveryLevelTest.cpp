// The bot finishes every level of the game, taking a revive whenever its bar fills, so that no level can be left
// without a way to its end.
#include <fmt/format.h>

#include "ingame/InGameTest.h"

namespace {

/// More revives than this would say that a level is out of any player's reach.
constexpr int kMostRevives = 8;
/// Seconds until the first revive's card is handed over.
constexpr double kCardArrives = 1.5;

int LevelCount() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder() / "content/levels")) {
        count += entry.path().extension() == ".level" ? 1 : 0;
    }
    return count;
}

class EveryLevel : public InGameTest, public testing::WithParamInterface<int> {
protected:
    /// The first revive of a save from the card's level on hands the player a card and points at it; the bot takes
    /// that, and a video at every other revive.
    void TakeTheRevive() {
        const bool card = driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIGuidePage); }, kCardArrives);
        const std::string button = card ? "AdCard" : "Ad";
        // The card flies in before the page takes a touch.
        ASSERT_TRUE(driver->WaitUntil(
            [&] { return driver->Execute("tap UIGameRevivePage/Panel/Content/" + button + "/Btn").value("ok", false); },
            kCardArrives + 1));
    }
};

TEST_P(EveryLevel, TheBotFinishesIt) {
    // A fresh save opens on the first level; the driver then loads the one to play, as the level gallery does.
    Start();
    Do("until UIGamePage");
    Do(fmt::format("level {}", GetParam()));
    driver->Wait(kIntroSeconds);
    for (int revives = 0;; ++revives) {
        const std::string result = Do("play")["result"];
        if (result == "win") break;
        ASSERT_EQ(result, "full") << "the bot found nothing to tap, with screws left on the model";
        ASSERT_LT(revives, kMostRevives);
        TakeTheRevive();
        ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIGameRevivePage); }, 5));
    }
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIGameWinPage3));
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, LevelCount() + 1),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Level{:02}", info.param); });

}  // namespace
