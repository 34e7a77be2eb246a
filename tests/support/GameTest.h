#pragma once

#include "drive/Driver.h"
#include "drive/PageCommands.h"
#include "support/EngineTest.h"
#include "ui/pages/UIManager.h"

/// The whole game under the driver, on a save of its own. The clock starts on Wednesday 2023-11-15 at noon, UTC.
class GameTest : public EngineTest {
protected:
    /// What the save holds before the game starts; members that are left out keep their defaults.
    void GiveRecord(const std::string& className, const Json& members) {
        records_[className + "0"] = WriteJson(members);
    }
    /// The same for a plain preference.
    void GiveSetting(const std::string& key, const std::string& value) { records_[key] = value; }

    /// Boots the game, with any of the driver's options, and runs it until start-up has asked for the first screen.
    void Start(const std::vector<std::string>& options = {});
    /// Starts against a real local service that answers with these settings.
    void StartWithService(const Json& settings, std::vector<std::string> options = {});

    /// Runs one of the driver's commands. A failure ends the test.
    Json Do(const std::string& command);
    /// Waits until the node at "PAGE/PATH" can be tapped, taps it, and lets the button's lock-out pass.
    void Tap(const std::string& path);
    /// Closes the daily race's invitation, which the home page opens from level nine, when it shows.
    void DeclineTheRaceInvitation();
    /// Closes the turntable's page, which the home page opens by itself on the first visit past the turntable's
    /// level, when it comes within a second.
    void CloseTheTurntableIfShown();
    /// Closes the weekly tasks, which the first visit home after their unlock opens by itself, when they come within a
    /// second.
    void CloseTheWeeklyTasksIfShown();
    /// Waits for the home page, lets it settle for `settle` seconds, and closes what opens over it by itself: the
    /// race's invitation, the weekly tasks and the turntable.
    void ReachHomeWithNothingOverIt(double settle);
    /// Closes the rating page that the first win past its level opens over the win page, when it shows.
    void CloseTheRatingIfAsked();
    /// After a won level whose puzzle block was freed: waits for the puzzle piece's panel and taps on past it.
    void TakeThePuzzlePieceIfFound();
    /// Taps through the puzzle collection's story, which the first level with a puzzle block opens after its intro.
    void ReadThePuzzleStoryIfShown();
    /// From level 4's win page, the first way home: the tutorial's copy of the back button, then past the no-ads
    /// offer that the first such leave makes.
    void TakeTheFirstWayHome();
    /// Plays the level on the screen by the bot, once its intro is over, to its win page with the buttons awake.
    void WinTheLevelOnScreen();
    /// From the home page, wins the level on offer by the bot and goes back home, past the rating and the no-ads offer.
    void WinALevelAndGoHome();
    /// The text of the label at or below "PAGE/PATH".
    std::string TextOf(const std::string& path) const;
    /// The SDK requests of one method since the last look at the calls, each as its list of arguments.
    std::vector<Json> Calls(const std::string& method);
    /// The analytics events since the last look at the calls: each its name and its properties.
    std::vector<std::pair<std::string, Json>> Tracked();

    /// Plays `run` in a process of its own on this test's save, and quits; so one test can restart the game.
    /// The test's own process must not have started the game yet.
    void Session(const std::function<void()>& run);
    /// Within a session: ends it now, as a kill would.
    [[noreturn]] void Kill();
    /// Within a session, from now on: kills the game at the end of the frame in which `happened` first holds,
    /// before that frame is saved, or `frames` frames later. The session then goes no further.
    void KillWhen(std::function<bool()> happened, int frames);

    ~GameTest() override;

    std::unique_ptr<Driver> driver;

private:
    void StopService();
    /// The failures of the test so far.
    static int FailedParts();

    std::map<std::string, std::string> records_;
    int service_ = 0;
    int failuresAtFork_ = 0;
};
