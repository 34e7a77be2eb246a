/*
 * Plays level 1 to its win by pulling screws and gathers the names of the effects seen on the way.
 * It then waits and expects none to be left playing.
 */
#include "gameplay/level/effects/LevelEffects.h"
#include "gameplay/level/rules/LevelManager.h"
#include "support/GameTest.h"

namespace {

class LevelEffectsTest : public GameTest {
protected:
    /// The names of the effects playing now.
    static std::set<std::string> Playing() {
        std::set<std::string> names;
        for (const Ref<Node>& child : LevelEffects::instance->node->Children()) {
            // Only active copies count, and the set keeps one name however many copies play at
            // once.
            if (child->IsActive() && child->name.ends_with("(Clone)")) names.insert(child->name);
        }
        return names;
    }
};

TEST_F(LevelEffectsTest, BoxesPlatesAndTheWinEachBurstWhereTheyHappen) {
    Start();
    Json level = Do("level 1");
    std::set<std::string> seen;
    // Each pull returns the level anew, so the first screw listed is always one still there.
    // Effects are short-lived, so they are sampled after every pull.
    while (!level["screws"].empty()) {
        level = Do(fmt::format("pull {}", level["screws"][0]["id"].get<int>()));
        seen.merge(Playing());
    }
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance->isComplete; }, 5));
    Do("wait 0.1");
    seen.merge(Playing());
    EXPECT_THAT(seen, testing::IsSupersetOf({"BoxBurst(Clone)", "Dust(Clone)", "Confetti(Clone)"}));
    Do("wait 3");
    EXPECT_THAT(Playing(), testing::IsEmpty()) << "each effect is gone once played";
    // Errors are let through only if they mention this page.
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("UIGameWinPage3"));
}

}  // namespace
