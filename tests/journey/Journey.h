#pragma once

#include "support/GameTest.h"

/// A player's whole game, from a fresh save, by taps and drags alone: days of a few levels each, a restart between
/// days, every feature met at its level, and the nuts spent on the houses as they come.
class Journey : public GameTest {
public:
    /// A stretch of the journey, played in sessions of a few levels, each two days after the last.
    struct Stage {
        int first, last;
        int firstDay;
    };
    /// The stages, which run one after another for the whole journey, or each on its own from its save.
    static std::vector<Stage> Stages();
    /// The level after the table's last that ends the journey.
    static int LastLevel();
    /// The day of the first session after the stage.
    static int DayAfter(const Stage& stage);
    /// The levels of the table, counted without the game, so that the stages can be named before it starts.
    static int LevelsInTheTable();

protected:
    /// Days between two sessions, and the hours that pass within one after its first level.
    static constexpr int kDaysBetweenSessions = 2, kHoursWithinASession = 3;
    static constexpr int kLevelsADay = 4;
    /// The journey goes this many levels past the table's last, into the replay round.
    static constexpr int kReplayed = 2;
    /// Wednesday 2023-11-15, noon UTC: the journey's first day.
    static constexpr int64_t kFirstNoon = 1'700'049'600;
    static constexpr int kDay = 86400;
    /// The name that the player gives, and the avatar worn from the first visit home, won with level 4.
    static constexpr const char* kPlayerName = "Wren";
    static constexpr int kWornAvatar = 2;

    void SetUp() override;

    /// Plays the stage's levels, a session a day, each session a process of its own on the test's save.
    void Play(const Stage& stage);
    /// What the records hold at the end of the whole journey.
    void CheckTheRecords();

    /// The save that the stages before `stage` would have left: levels won, nuts earned less those spent, houses built,
    /// tutorials seen and features met. For starting a stage on its own.
    void GiveTheSaveBefore(const Stage& stage);

private:
    /// One session: starts the game on day `day` and plays the levels from `first` to `last`.
    void PlayADay(int day, int first, int last);
    /// From wherever the game stands at the start of a session, to the home page or into the level.
    void ComeIn();
    /// Plays the level that shows, to its win, taking revives or restarting where the bot loses.
    void WinTheLevel(int level);
    /// From the win page onwards: on to the next level for the first few, home for the rest.
    void LeaveTheWinPage(int level);
    /// Closes or answers, as a player would, every page that the home page opens by itself, until it stands alone.
    void SettleAtHome();
    /// Checks that each feature's button shows from its level on, and opens its page by a tap at its level.
    void MeetTheFeatures(int level);
    /// The journey's own note of the features met so far, kept beside the save from session to session.
    std::filesystem::path Notebook() const;
    /// For a stage that starts on its own, past the levels of every feature.
    void NoteEveryFeatureMet();
    /// Names the player in the settings and wears an avatar that the first wins brought.
    void MakeAProfile();
    /// Spends the nuts on the houses through the build page, by holding its button.
    void BuildWithTheNuts();
    /// Uses one prop by taps, bought with a video where none is held.
    void UseAProp();
    /// No item count is below zero.
    void CheckTheCurrencies(int level);

    /// Taps whatever answers the page on top, when it is one of those that come by themselves. False when none is.
    bool AnswerTheTopPage();
    /// The page that a player answers next: the highest that is neither passing by nor a tutorial step that lets
    /// touches through.
    std::string TopPage();
    /// The path on the tutorial's page of the copy of the button that it points at, or nothing.
    std::string CopiedButton();
    bool Shows(const std::string& homeButton);

    /// A session lets at most one full bar go.
    bool gaveUpToday_ = false;
};
