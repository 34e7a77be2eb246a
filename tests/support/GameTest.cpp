/*
 * Runs the whole game in a test, with the driver as the way in for commands, taps and waits. Start
 * builds the driver on the scratch save, writes the given records and waits for start-up; the page
 * helpers then build on Do and Tap. Session forks, so that a test can start the game several times
 * on one save, and each child leaves through Kill with its verdict as the exit status. Records
 * must therefore be given before Start or Session.
 */
#include "support/GameTest.h"

#include <sys/wait.h>

#include <csignal>

#include "engine/FrameLoop.h"
#include "engine/canvas/Label.h"
#include "engine/core/Files.h"
#include "engine/core/Task.h"
#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "foundation/settings/LevelGlobal.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/startup/GameManager.h"

GameTest::~GameTest() { StopService(); }

void GameTest::StopService() {
    // Zeroing the id makes a second call harmless; kill with process id 0 would signal the test's
    // whole process group.
    if (service_ > 0) kill(std::exchange(service_, 0), SIGTERM);
}

void GameTest::Start(const std::vector<std::string>& options) {
    std::vector<std::string> arguments{"--save-dir", Scratch() / "save"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    driver = std::make_unique<Driver>(Options::Parse(arguments, Driver::kExtraOptions));
    // The records go in once the driver exists with its save folder, and before the wait below
    // runs the start-up that reads them.
    for (const auto& [key, text] : records_) Prefs::SetString(key, text);
    if (!driver->WaitUntil([] { return GameManager::instance && GameManager::instance->HasStarted(); })) {
        throw std::runtime_error("the game did not start");
    }
    // The loading screen takes a moment to leave.
    driver->Wait(0.5);
}

void GameTest::StartWithService(const Json& settings, std::vector<std::string> options) {
    WriteFile(Scratch() / "settings.json", WriteJson(settings));
    // Port 0 lets the system pick a free port. The service writes to the file url, not to the
    // pipe, so Shell can return while it runs on. The output is the process id from `echo $!`,
    // then the address once url is no longer empty. The id is that of `timeout`, which passes
    // SIGTERM on and ends the service after 900 seconds at the latest.
    const ShellResult started = Shell(fmt::format(
        "cd {}; rm -f url; timeout 900 {}/bin/unfasten-service --port 0 --config settings.json >url 2>&1 & echo $!;"
        "until [ -s url ]; do sleep 0.02; done; cat url",
        Scratch().string(), BuildFolder().string()));
    const std::vector<std::string> lines = Text::Split(started.output, '\n');
    // A missing line makes at() throw, which ends the test here and not later with a half-started
    // game.
    service_ = std::stoi(lines.at(0));
    options.insert(options.end(), {"--service", lines.at(1)});
    Start(options);
}

Json GameTest::Do(const std::string& command) {
    Json answer = driver->Execute(command);
    if (answer["ok"] == true) return answer;
    throw std::runtime_error(
        fmt::format("{}: {}; {}", command, answer["error"].dump(), driver->Execute("pages").dump()));
}

void GameTest::Tap(const std::string& path) {
    const std::string command = "tap " + path;
    // The tap is itself the condition, so the first one that succeeds ends the wait and is not
    // repeated. After 15 seconds without success, Do tries once more and throws with the driver's
    // own error and the open pages.
    if (!driver->WaitUntil([&] { return driver->Execute(command)["ok"] == true; }, 15)) Do(command);
    driver->Wait(0.3);
}

void GameTest::DeclineTheRaceInvitation() {
    if (!Pages().IsShowView(UIConfig::UIRaceJoinPage)) return;
    Tap("UIRaceJoinPage/Panel/CloseBtn");
    driver->Wait(0.5);
}

void GameTest::CloseTheTurntableIfShown() {
    // The page may open late or not at all, so its absence after a second is no failure.
    if (!driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIGameWinTurnTablePage); }, 1)) return;
    Tap("UIGameWinTurnTablePage/Panel/CloseBtn");
    driver->Wait(0.5);
}

void GameTest::ReachHomeWithNothingOverIt(double settle) {
    Do("until UIHomePage");
    driver->Wait(settle);
    DeclineTheRaceInvitation();
    CloseTheWeeklyTasksIfShown();
    CloseTheTurntableIfShown();
}

void GameTest::CloseTheRatingIfAsked() {
    if (!Pages().IsShowView(UIConfig::UIReviewPage)) return;
    Tap("UIReviewPage/Panel/CloseBtn");
    driver->Wait(0.3);
}

void GameTest::TakeThePuzzlePieceIfFound() {
    if (!LevelGlobal::IsCollectPuzzleCube) return;
    Do("until UIPuzzleResultPanel");
    Tap("UIPuzzleResultPanel/MaskBtn");
}

void GameTest::ReadThePuzzleStoryIfShown() {
    while (Pages().IsShowView(UIConfig::UIPuzzleSturyPage)) Tap("UIPuzzleSturyPage/ContinueBtn");
}

void GameTest::CloseTheWeeklyTasksIfShown() {
    if (!driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIWeeklyTaskPage); }, 1)) return;
    Tap("UIWeeklyTaskPage/Panel/CloseBtn");
    driver->Wait(0.5);
}

void GameTest::WinTheLevelOnScreen() {
    Do("until UIGamePage");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance && !LevelManager::instance->isPause; }, 10));
    driver->Wait(3.3);
    ASSERT_EQ(Do("play")["result"], "win");
    TakeThePuzzlePieceIfFound();
    Do("until UIGameWinPage3");
    driver->Wait(1.2);
}

void GameTest::WinALevelAndGoHome() {
    Tap("UIHomePage/Bottm/HomeStartBtn");
    WinTheLevelOnScreen();
    // A failed ASSERT in WinTheLevelOnScreen returns from that method only, so this one has to
    // stop by itself.
    if (HasFatalFailure()) return;
    CloseTheRatingIfAsked();
    Tap("UIGameWinPage3/Panel/Group/BackBtn");
    const auto shown = [](const char* page) { return Pages().IsShowView(page); };
    // The way back leads either straight home or to the offer first, so both count as arrival.
    ASSERT_TRUE(driver->WaitUntil([&] { return shown("UIHomePage") || shown("UINoAdPanel"); }, 10));
    if (shown("UINoAdPanel")) Tap("UINoAdPanel/Panel/Return_Btn");
    Do("until UIHomePage");
}

void GameTest::TakeTheFirstWayHome() {
    Tap("UIGuidePage/CopyBtn/BackBtn(Clone)");
    Do("until UINoAdPanel");
    Tap("UINoAdPanel/Panel/Return_Btn");
    Do("until UIHomePage");
}

std::string GameTest::TextOf(const std::string& path) const { return FindShown(path)->GetInChildren<Label>()->text; }

std::vector<Json> GameTest::Calls(const std::string& method) {
    std::vector<Json> found;
    // Calls and Tracked draw on the same list, so a look through one also uses up what the other
    // would have found.
    for (const Json& call : driver->TakeCalls()) {
        // Drops the method's name: ["share", 1, 2] becomes [1, 2].
        if (call[0] == method) found.emplace_back(call.begin() + 1, call.end());
    }
    return found;
}

std::vector<std::pair<std::string, Json>> GameTest::Tracked() {
    std::vector<std::pair<std::string, Json>> events;
    for (const Json& call : driver->TakeCalls()) {
        if (call[0] == "trackEvent1") events.emplace_back(call[1], Json());
        // The properties arrive as JSON text inside a string and are parsed here; a trackEvent1
        // has none and gets null.
        if (call[0] == "trackEvent2") events.emplace_back(call[1], Json::parse(call[2].get<std::string>()));
    }
    return events;
}

void GameTest::Session(const std::function<void()>& run) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The child inherits the failures recorded so far, and Kill needs this count to tell its
        // own from those.
        failuresAtFork_ = FailedParts();
        EXPECT_NO_THROW(run());
        FrameLoop::Shutdown();
        // The child must not return into the rest of the test, which belongs to the parent.
        Kill();
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The records seed the first session only. Later ones continue from the save on disk, which
    // these would otherwise overwrite.
    records_.clear();
    // The status is also nonzero when a signal ended the child, so a crash counts as a failure.
    EXPECT_EQ(status, 0) << "a session failed";
}

void GameTest::Kill() {
    // _exit runs no destructors, so the error check, the service's end and the flush have to
    // happen here.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    StopService();
    std::fflush(nullptr);
    // A failure that the test had before this session began is not the session's.
    _exit(FailedParts() > failuresAtFork_ ? 1 : 0);
}

void GameTest::KillWhen(std::function<bool()> happened, int frames) {
    // A task resumed at the end of a frame runs after that frame's input and updates, and before its save.
    Tasks::Start(nullptr, [this, happened = std::move(happened), frames]() -> Task {
        while (!happened()) co_await EndOfFrame();
        // With 0 frames the kill comes at the very frame end where the condition held; with 2, two
        // frame ends later.
        for (int frame = 0; frame < frames; ++frame) co_await EndOfFrame();
        Kill();
    });
}

int GameTest::FailedParts() {
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i) failed += result->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}
