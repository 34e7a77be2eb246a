#include <array>
#include <cstdlib>
#include <ctime>

#include "events_pass/race/RaceController.h"
#include "events_pass/race/RaceTypes.h"
#include "events_pass/race/pages/RaceUsersItem.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/time/TimerUtil.h"
#include "support/GameTest.h"

namespace {

constexpr int kLevel = 13;

/// The race page's balloons and result, on a race joined through the invitation.
class RacePages : public GameTest {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
        GiveRecord("PlayerSaveData", {{"level", kLevel}});
        Start();
        Do("until UIRaceJoinPage");
    }
    void Join() {
        Tap("UIRaceJoinPage/Panel/JoinBtn");
        Do("until UIRacePage");
    }
    static Ref<RaceUsersItem> Balloon(int id) {
        return FindShown(fmt::format("UIRacePage/Users/U{}", id))->Get<RaceUsersItem>();
    }
    static float Height(int id) { return Balloon(id)->balloonRect->Position().y; }
    static float MarkHeight(int mark) {
        return FindShown(fmt::format("UIRacePage/Users/Points/P{}", mark))->Position().y;
    }
    static RaceUserInfo& User(int id) {
        return *const_cast<RaceUserInfo*>(RaceController::instance().GetRaceUserInfo(id));
    }
    static bool Visible(const std::string& path) {
        try {
            return FindShown(path)->IsActiveInHierarchy();
        } catch (const std::exception&) {
            return false;
        }
    }
    void Reopen() {
        Pages().GetUI(UIConfig::UIRacePage)->Close();
        Pages().PushView(UIConfig::UIRacePage, UIRacePageVo{});
    }
};

TEST_F(RacePages, JoiningFliesEveryBalloonInFromBelowOntoTheStart) {
    // Heights are taken within each balloon's own column, which the page's grow-in scales as a whole; from the
    // tap on, before the page counts as shown.
    const auto height = [](int id) {
        const Ref<Node> page = Pages().GetUI(UIConfig::UIRacePage)->node;
        return page->Find(fmt::format("Users/U{}/Balloon", id))->LocalPosition().y;
    };
    std::array<float, 6> lowest{};
    lowest.fill(0);
    ASSERT_TRUE(
        driver->WaitUntil([&] { return driver->Execute("tap UIRaceJoinPage/Panel/JoinBtn")["ok"] == true; }, 5));
    for (int frame = 0; frame < 60; ++frame) {
        driver->Frame();
        if (!Pages().GetUI(UIConfig::UIRacePage)) continue;
        for (int id = 1; id <= 5; ++id) lowest[id] = std::min(lowest[id], height(id));
    }
    driver->Wait(1);
    const float start = Balloon(1)->startPoint->LocalPosition().y;
    const float outside = Balloon(1)->outSidePoint->LocalPosition().y;
    for (int id = 1; id <= 5; ++id) {
        // A balloon without delay has taken its first step by the first frame that the page is seen.
        EXPECT_LT(lowest[id], outside + 0.2f * (start - outside)) << id << " flies in from below";
        EXPECT_NEAR(height(id), start, 1) << id;
    }
    const auto tracked = Tracked();
    EXPECT_NE(std::ranges::find(tracked, std::pair<std::string, Json>{"Event_01_join", Json()}), tracked.end());
}

// Two levels put the player on the second mark; six, two beyond the race, hold the balloon on the fourth.
TEST_F(RacePages, ABalloonRisesOneMarkALevelAndStopsAtTheLast) {
    Join();
    for (const auto& [won, mark] : {std::pair{2, 2}, std::pair{6, 4}}) {
        SCOPED_TRACE(won);
        Saved<PlayerSaveData>().level = kLevel + won;
        Reopen();
        driver->Wait(1.5);
        EXPECT_NEAR(Height(1), MarkHeight(mark), 1);
        if (won == 6) return;
    }
}

// Three opponents have finished and the fourth is ahead: the player is fifth, sees its mark and the fourth's text.
TEST_F(RacePages, FifthPlaceShowsItsMarkAndTheTextOfFourth) {
    Join();
    for (int id = 2; id <= 5; ++id) {
        User(id).passLevel = id == 5 ? 2 : 3;
        User(id).durationMinute = id == 5 ? 600 : 1;
        User(id).randomPassLevels = {1, 1};
        User(id).lastTimeStamp = TimerUtil::GetTimeStamp();
    }
    Do("clock 120");
    Reopen();
    ASSERT_TRUE(driver->WaitUntil([] { return Visible("UIRacePage/Result/Rank/Rs/R5"); }, 5));
    EXPECT_EQ(RaceController::instance().GetOwnRank(), 5);
    EXPECT_EQ(TextOf("UIRacePage/Result/Rank/Text"), "Not this time. Try again tomorrow!");
    for (int place = 1; place <= 4; ++place) {
        EXPECT_FALSE(Visible(fmt::format("UIRacePage/Result/Rank/Rs/R{}", place))) << place;
    }
}

}  // namespace
