/*
 * Launches the game from a prepared save and checks which pages the home page opens by itself, and
 * on which visit. Each test writes its records before OpenHomeAt, since the game starts inside
 * that call. A repeat visit is made by pushing the home page again, and the outcome is read from
 * the shown pages, the error list, the log or the button texts. Pages that may open in front are
 * closed first where a later step or check depends on it.
 */
#include "engine/core/Log.h"
#include "events_pass/race/RaceController.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/progress/LevelEnums.h"
#include "gameplay/startup/GameManager.h"
#include "support/GameTest.h"

namespace {

/// The home page as the game opens it at launch, for a player who has reached the houses.
class EntrySequence : public GameTest {
protected:
    // Any other record a test needs has to be given before this call, because Start comes next.
    // The two seconds after the page appears give its opening sequence time to act.
    void OpenHomeAt(int level) {
        GiveRecord("PlayerSaveData", {{"level", level}});
        Start();
        Do("until UIHomePage");
        driver->Wait(2);
    }

    /// Whether the sequence asked for a page: it shows, or the game said that there is no such page yet.
    bool AskedFor(const std::string& page) {
        // This has to match the game's error word for word. If the wording drifted, a page that
        // does not exist would count as not asked for, and the EXPECT_FALSE checks would pass
        // without testing anything.
        const Json missing = page + " cannot open: there is no such page yet";
        const Json errors = Do("errors")["errors"];
        return Pages().IsShowView(page) || std::ranges::find(errors, missing) != errors.end();
    }
};

TEST_F(EntrySequence, TheFirstVisitAnnouncesEachUnlockOnceAndTheNextOnlyRedraws) {
    OpenHomeAt(8);
    for (const SystemUnlockType feature :
         {SystemUnlockType::Build, SystemUnlockType::Pig, SystemUnlockType::WeeklyTask}) {
        EXPECT_TRUE(GameManager::IsSystemUnlockCache(feature)) << static_cast<int>(feature);
    }
    EXPECT_TRUE(AskedFor("UIWeeklyTaskPage")) << "the weekly tasks introduce themselves";
    // A page left open would still count as asked for on the second visit below.
    CloseTheWeeklyTasksIfShown();

    Pages().PushView(UIConfig::UIHomePage, LevelExitType::Win);
    driver->Wait(2);
    EXPECT_FALSE(AskedFor("UIWeeklyTaskPage")) << "once ever";
    EXPECT_EQ(Do("pages")["pages"], Json::array({"UIHomePage"}));
}

TEST_F(EntrySequence, TheRaceInvitesOnceADay) {
    OpenHomeAt(9);
    EXPECT_TRUE(AskedFor("UIRaceJoinPage"));
    Tap("UIRaceJoinPage/Panel/CloseBtn");
    Pages().PushView(UIConfig::UIHomePage, LevelExitType::Win);
    driver->Wait(2);
    EXPECT_FALSE(AskedFor("UIRaceJoinPage"));
}

TEST_F(EntrySequence, APlayerInTheRaceIsNeverInvitedEvenWhenTheInvitationIsDue) {
    // Read as Unix seconds, this is exactly 19,677 days of 86,400 seconds, a midnight in UTC.
    constexpr int64_t kEndOfTheTestDay = 1'700'092'800;
    // Everything but isJoin is set up in favour of the invitation, so a page that stays shut is
    // held back by the joining alone.
    GiveRecord("RaceSaveData", {{"isJoin", true}, {"isAutoPop", true}, {"lastTimeStamp", kEndOfTheTestDay}});
    OpenHomeAt(9);
    EXPECT_FALSE(AskedFor("UIRaceJoinPage"));
    EXPECT_FALSE(AskedFor("UIRacePage")) << "the race is not decided yet";
}

// Each step that may wait says that it is done, whichever way it went: here the race has not opened yet.
TEST_F(EntrySequence, EachWaitingStepSaysWhenItIsDoneEvenWhenItHadNothingToShow) {
    // The listener holds its own share of the list, so a line logged after the test body has ended
    // still has somewhere to go. It is attached before the launch because the steps report during
    // it.
    auto done = std::make_shared<std::vector<std::string>>();
    Log::Listen(self.WhileAlive([done](Log::Severity, const std::string& line) {
        constexpr std::string_view kTag = "UIHomePage.Procedure - ";
        // Only the text after the tag is kept, whatever stands before it: "UIHomePage.Procedure -
        // ProcedurePig Done..." is stored as "ProcedurePig Done...".
        if (const size_t at = line.find(kTag); at != std::string::npos) done->push_back(line.substr(at + kTag.size()));
    }));
    OpenHomeAt(8);
    ASSERT_FALSE(RaceController::instance().IsShowUI());
    CloseTheWeeklyTasksIfShown();
    driver->Wait(1);
    // The whole list is compared, so a step that is missing, reports twice or comes out of turn
    // fails here.
    EXPECT_EQ(*done, (std::vector<std::string>{"ProcedurePig Done...", "ProcedureRace Done...",
                                               "ProcedureWeeklyTask Done...", "ProcedureTurntable Done..."}));
}

TEST_F(EntrySequence, TheStartButtonFollowsTheLanguageAtOnce) {
    OpenHomeAt(8);
    EXPECT_EQ(TextOf("UIHomePage/Bottm/HomeStartBtn/Title"), "Level 8");
    LanguageManager::instance->SetLanguageId(LanguageManager::kSimplifiedChinese);
    driver->Wait(0.1);
    EXPECT_EQ(TextOf("UIHomePage/Bottm/HomeStartBtn/Title"), "第8关");
    EXPECT_EQ(TextOf("UIHomePage/Bottm/HomeStartBtn/Play"), "开始");
}

/// The starter pack offers itself from level 11, every fifth level, while it can still be bought.
class StarterPackOffer : public EntrySequence, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(StarterPackOffer, OpensAtItsLevelsOnly) {
    const auto [level, offered] = GetParam();
    OpenHomeAt(level);
    DeclineTheRaceInvitation();
    CloseTheWeeklyTasksIfShown();
    CloseTheTurntableIfShown();
    driver->Wait(1);
    EXPECT_EQ(AskedFor("UIStarterPackPage"), offered);
}

// 10 lies just before the first offer, 12 just after it, and 16 is 11 + 5, one full interval on.
INSTANTIATE_TEST_SUITE_P(Levels, StarterPackOffer,
                         testing::Values(std::pair{10, false}, std::pair{11, true}, std::pair{12, false},
                                         std::pair{16, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

}  // namespace
