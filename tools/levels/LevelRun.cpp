/*
 * Starts the game in this process through a Driver, then either reads the level table or plays one
 * level and hands back the result word. Both paths wait for the game manager to report that it has
 * started before they touch anything, and shut the frame loop down while the driver still exists.
 * A step that fails ends the run with an exception.
 */
#include "levels/LevelRun.h"

#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/FrameLoop.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/startup/GameManager.h"

namespace {

/// Game seconds: start-up, and the game page's intro before the first tap counts.
constexpr double kStartSeconds = 60, kIntroSeconds = 3.3;

void Require(bool done, const char* what) {
    if (!done) throw std::runtime_error(what);
}

/// Boots the game on a fresh save, which starts with the first level.
std::unique_ptr<Driver> Boot(const Options& options) {
    auto driver = std::make_unique<Driver>(options);
    Require(
        driver->WaitUntil([] { return GameManager::instance && GameManager::instance->HasStarted(); }, kStartSeconds),
        "the game did not start");
    return driver;
}

}  // namespace

std::vector<LevelRun::Level> LevelRun::Survey(const Options& options) {
    const std::unique_ptr<Driver> driver = Boot(options);
    std::vector<Level> levels;
    for (const auto& row : ConfigData::game_level->GetAll()) {
        // Each entry of match_indexs stands for three screws, so 12 entries give 36.
        levels.push_back({row->id, row->name, row->icon2_path == "icon_levelHard",
                          static_cast<int>(row->match_indexs.size()) * 3, static_cast<int>(row->match_colors.size())});
    }
    FrameLoop::Shutdown();
    return levels;
}

std::string LevelRun::Play(const Options& options, int level, Player player) {
    const std::unique_ptr<Driver> driver = Boot(options);
    const auto answer = [&](const std::string& command) {
        const Json answered = driver->Execute(command);
        // Execute reports a failed command in its answer, so this turns it into an exception;
        // otherwise the later commands would run on a game in the wrong state.
        if (answered["ok"] != true) throw std::runtime_error(command + ": " + answered["error"].dump());
        return answered;
    };
    answer("until UIGamePage");
    answer(fmt::format("level {}", level));
    // The intro has to pass first, since taps made during it would not count.
    driver->Wait(kIntroSeconds);
    const std::string result = answer(player == Player::Bot ? "play" : "play random")["result"];
    FrameLoop::Shutdown();
    return result;
}
