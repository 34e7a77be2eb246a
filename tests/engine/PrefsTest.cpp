/*
 * Checks that saved preferences survive a kill, a damaged file and a failed write. The writing
 * runs in forked children, so a kill or a file size limit does not touch the test process; a child
 * reports by exit status and leaves its data in the scratch directory. The parent opens that
 * directory itself only after the children have been waited for.
 */
#include "engine/storage/Prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PrefsTest : public EngineTest {
protected:
    PrefsTest() {
        Application::Get().onNotice.Add(&self, [this](const Notice& notice) { notices.push_back(notice.detail); });
    }

    /// Runs `game` on the save in another process. Its answer is the exit status.
    pid_t Spawn(const std::function<int()>& game) {
        // The child gets its own copy of `notices`, so `game` must judge them there; the parent
        // sees only the status.
        const pid_t child = fork();
        if (child != 0) return child;
        Prefs::Open(Scratch());
        // `_exit` ends the child here, so it does not go on to run the rest of the parent's test.
        _exit(game());
    }

    static int StatusOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal gives -1, which no exit status can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> notices;
};

TEST_F(PrefsTest, AKillLeavesEachFrameWhollyOldOrWhollyNew) {
    const std::string padding(20'000, 'x');
    for (int kills = 0; kills < 25; ++kills) {
        const pid_t writer = Spawn([&]() -> int {
            for (int frame = Prefs::GetInt("spent") + 1;; ++frame) {
                Prefs::SetInt("spent", frame);
                Prefs::Flush();
                // Both flushes belong to one frame. A save with `spent` 12 beside a `bought`
                // ending in 11 would be a torn frame.
                Prefs::SetString("bought", padding + std::to_string(frame));
                Prefs::Flush();
                Frames();
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(5'000, 40'000)));
        kill(writer, SIGKILL);
        // Waits until the writer is gone before a reader opens the same save.
        StatusOf(writer);
        ASSERT_EQ(0, StatusOf(Spawn([&] {
                      const int spent = Prefs::GetInt("spent");
                      return notices.empty() &&
                                     Prefs::GetString("bought") == (spent ? padding + std::to_string(spent) : "")
                                 ? 0
                                 : 1;
                  })));
    }
    Prefs::Open(Scratch());
    // Without one saved frame, the checks above would pass on an empty save.
    EXPECT_GT(Prefs::GetInt("spent"), 0);
}

TEST_F(PrefsTest, AnUnreadableFileIsKeptAsideAndThePlayerIsTold) {
    const std::string rubbish(5000, '?');
    WriteFile(Scratch() / "prefs.db", rubbish);
    // The name with 1 is taken, so the rubbish must go to 2 and leave this file alone.
    WriteFile(Scratch() / "prefs.db.unreadable-1", "older");
    Prefs::Open(Scratch());
    EXPECT_EQ(ReadFile(Scratch() / "prefs.db.unreadable-1"), "older");
    EXPECT_EQ(ReadFile(Scratch() / "prefs.db.unreadable-2"), rubbish);
    EXPECT_THAT(notices, ElementsAre(HasSubstr("unreadable-2")));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(PrefsTest, AFailedWriteIsReportedAndTriedAgainAtTheNextFlush) {
    const std::string large(500'000, 'x');
    ASSERT_EQ(0, StatusOf(Spawn([&] {
                  // The signal's default action would end the child; ignored, it lets the write
                  // fail with an error.
                  std::signal(SIGXFSZ, SIG_IGN);
                  for (const rlim_t room : {rlim_t{100'000}, RLIM_INFINITY}) {
                      const rlimit limit{room, RLIM_INFINITY};
                      setrlimit(RLIMIT_FSIZE, &limit);
                      // Set in the first pass alone, so the second flush must still hold the value
                      // that failed.
                      if (room != RLIM_INFINITY) Prefs::SetString("large", large);
                      Prefs::Flush();
                      Frames();
                  }
                  return notices.size() == 1 && TakeErrors().size() == 1 ? 0 : 1;
              })));
    Prefs::Open(Scratch());
    EXPECT_TRUE(Prefs::GetString("large") == large);
}

}  // namespace
