/*
 * Runs the game's binary in a shell and judges it by its exit status, its output and the records
 * it leaves. Start takes away the display variables and names a scratch save folder, and each test
 * adds the environment and options it needs. Prefs are opened here too, to occupy a folder before
 * a run or to read it afterwards.
 */
#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "foundation/saves/DataSaveManager.h"
#include "support/EngineTest.h"

namespace {

class CommandLine : public EngineTest {
protected:
    ShellResult Start(const std::string& environment, const std::string& options) const {
        // The environment text stands just before the binary, so it can set a variable again or
        // end in a wrapper such as timeout.
        return Shell(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={0} {1} {2}/bin/unfasten "
                        "--save-dir {0}/save {3}",
                        Scratch().string(), environment, BuildFolder().string(), options));
    }
};

TEST_F(CommandLine, WhatStopsTheGameIsOneClearLine) {
    struct Case {
        std::string environment, options, line;
    };
    // The test's own hold on this folder brings about the last case.
    Prefs::Open(Scratch() / "taken");
    // The option, asset and folder cases have no display either, so they also show that those
    // checks come first.
    for (const Case& each : std::vector<Case>{
             {"", "--colour", "unknown option --colour"},
             {"", "--size 5", "--size takes"},
             {"", "--assets /nowhere", "there are no assets in /nowhere"},
             {"", "", "there is no display"},
             {"SDL_VIDEODRIVER=dummy", "", "OpenGL ES 3.0 is not available"},
             {"", "--save-dir " + (Scratch() / "taken").string(), "already running"},
         }) {
        const ShellResult result = Start(each.environment, each.options);
        EXPECT_EQ(result.status, 1) << each.line;
        EXPECT_THAT(result.output, testing::HasSubstr(each.line));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

TEST_F(CommandLine, ItRunsWithoutASoundDeviceAndEndsCleanlyOnASignal) {
    // After 3 seconds timeout sends TERM; with --preserve-status the game's own status comes back
    // instead of 124.
    const ShellResult result = Start("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none timeout --preserve-status 3", "");
    EXPECT_EQ(result.status, 0) << result.output;
}

// A fresh start keeps most records in memory until something saves them, so only a real save on the way out writes
// them all.
TEST_F(CommandLine, EitherSignalThatEndsTheGameWritesEveryRecordFirst) {
    for (const std::string signal : {"TERM", "INT"}) {
        // A folder for each signal, so that the first run's records cannot pass the second.
        const std::filesystem::path save = Scratch() / signal;
        const ShellResult result = Start(
            fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none timeout --preserve-status -s {} 3", signal),
            "--save-dir " + save.string());
        EXPECT_EQ(result.status, 0) << signal << result.output;
        Prefs::Open(save);
        for (const std::string& name : DataSaveManager::dataNames()) {
            EXPECT_TRUE(Prefs::HasKey(name + "0")) << name << " after SIG" << signal;
        }
    }
}

}  // namespace
