#include "journey/Journey.h"

#include <cstdlib>
#include <ctime>

#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelController.h"

namespace {

/// The game page's intro lasts a little over 3 s; the win page's buttons wake after half a second.
constexpr double kIntroSeconds = 3.3, kWinPageSeconds = 1.2;
/// Home has settled once it has stood alone this long: its steps come one after another, each a moment apart.
constexpr double kSettledSeconds = 2.5, kLookEvery = 0.5;
/// Pages that come and go over others without a player's answer.
const std::set<std::string> kPassing = {"UITipsPage", "UITipsPage2", "UIRewardFlyPage", "UILoadingPage",
                                        "UILoadingScenePage"};
/// From this level on, the player lets the first full bar of each day go and starts the level again.
constexpr int kGiveUpFrom = 20;
/// The wins that lead straight on to the next level; past them the player goes home after each.
constexpr int kStraightOn = 3;
/// The level that opens the way home from its win page through the tutorial.
constexpr int kFirstWayHome = 4;
/// Revives beyond this would say that a level is out of reach.
constexpr int kMostRevives = 8;

}  // namespace

void Journey::SetUp() {
    setenv("TZ", "UTC0", 1);
    tzset();
}

std::vector<Journey::Stage> Journey::Stages() {
    // The first stage meets every feature; the others are the long middle and the replay round's start.
    std::vector<Stage> stages;
    int day = 0;
    for (const auto& [first, last] : {std::pair{1, 15}, {16, 30}, {31, 45}, {46, LastLevel()}}) {
        stages.push_back({first, last, day});
        day = DayAfter(stages.back());
    }
    return stages;
}

int Journey::LastLevel() { return LevelsInTheTable() + kReplayed; }

int Journey::LevelsInTheTable() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder() / "content/levels")) {
        count += entry.path().extension() == ".level" ? 1 : 0;
    }
    return count;
}

int Journey::DayAfter(const Stage& stage) {
    const int sessions = (stage.last - stage.first + kLevelsADay) / kLevelsADay;
    return stage.firstDay + sessions * kDaysBetweenSessions;
}

void Journey::Play(const Stage& stage) {
    int day = stage.firstDay;
    for (int first = stage.first; first <= stage.last; first += kLevelsADay, day += kDaysBetweenSessions) {
        const int last = std::min(stage.last, first + kLevelsADay - 1);
        SCOPED_TRACE(fmt::format("day {}, levels {} to {}", day, first, last));
        Session([&] { PlayADay(day, first, last); });
        if (HasFailure()) return;
    }
}

void Journey::PlayADay(int day, int first, int last) {
    Start({"--now", std::to_string(kFirstNoon + int64_t{day} * kDay)});
    ASSERT_EQ(LevelController::instance().LevelId(), first) << "the save goes on where the last session left it";
    ComeIn();
    for (int level = first; level <= last; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        if (!Pages().IsShowView(UIConfig::UIGamePage)) {
            SettleAtHome();
            MeetTheFeatures(level);
            BuildWithTheNuts();
            SettleAtHome();
            Tap("UIHomePage/Bottm/HomeStartBtn");
        }
        WinTheLevel(level);
        LeaveTheWinPage(level);
        CheckTheCurrencies(level);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        if (HasFatalFailure()) return;
        // Within a day the clock moves on as well, as when the phone lies in a pocket between two levels.
        if (level == first) Do(fmt::format("clock {}", kHoursWithinASession * 3600));
    }
    if (Pages().IsShowView(UIConfig::UIHomePage)) {
        SettleAtHome();
        BuildWithTheNuts();
    }
}

void Journey::ComeIn() {
    const auto arrived = [] {
        return Pages().IsShowView(UIConfig::UIHomePage) || Pages().IsShowView(UIConfig::UIGamePage);
    };
    ASSERT_TRUE(driver->WaitUntil(arrived, 20)) << Do("pages").dump();
}

void Journey::WinTheLevel(int level) {
    Do("until UIGamePage");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance && !LevelManager::instance->isPause; }, 10));
    ASSERT_EQ(LevelController::instance().LevelId(), level);
    driver->Wait(kIntroSeconds);
    if (level == kFirstWayHome + 2) UseAProp();
    for (int revives = 0;; ++revives) {
        const std::string result = Do("play")["result"];
        if (result == "win") break;
        ASSERT_EQ(result, "full") << "the bot found nothing to tap, with screws left on the model";
        ASSERT_LT(revives, kMostRevives);
        if (!gaveUpToday_ && level >= kGiveUpFrom) {
            gaveUpToday_ = true;
            Tap("UIGameRevivePage/Panel/CloseBtn");
            // A puzzle piece already freed would be lost, which the game asks about first.
            if (driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIPuzzleTips); }, 1)) {
                Tap("UIPuzzleTips/Panel/ConfirmBtn");
            }
            Do("until UIGameFailPage");
            Tap("UIGameFailPage/Panel/RestartBtn");
            Do("until UIGamePage");
            ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIGameFailPage); }, 5));
            driver->Wait(kIntroSeconds);
            continue;
        }
        // The first revive hands the player a card, and points at it; every other takes a video.
        const bool card = driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIGuidePage); }, 1.5);
        const std::string button = card ? "AdCard" : "Ad";
        ASSERT_TRUE(driver->WaitUntil(
            [&] { return driver->Execute("tap UIGameRevivePage/Panel/Content/" + button + "/Btn").value("ok", false); },
            3));
        ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIGameRevivePage); }, 5));
    }
    TakeThePuzzlePieceIfFound();
    Do("until UIGameWinPage3");
    driver->Wait(kWinPageSeconds);
}

void Journey::LeaveTheWinPage(int level) {
    CloseTheRatingIfAsked();
    if (level <= kStraightOn) {
        Tap("UIGameWinPage3/Panel/Group/NextBtn");
        return;
    }
    if (level == kFirstWayHome) {
        Tap("UIGuidePage/CopyBtn/BackBtn(Clone)");
    } else {
        Tap("UIGameWinPage3/Panel/Group/BackBtn");
    }
    const auto shown = [](const char* page) { return Pages().IsShowView(page); };
    ASSERT_TRUE(driver->WaitUntil([&] { return shown(UIConfig::UIHomePage) || shown(UIConfig::UINoAdPanel); }, 10));
    if (shown(UIConfig::UINoAdPanel)) Tap("UINoAdPanel/Panel/Return_Btn");
    Do("until UIHomePage");
}

void Journey::CheckTheCurrencies(int level) {
    for (const auto& [item, count] : Saved<PlayerSaveData>().itemDic) {
        EXPECT_GE(count, 0) << "item " << item << " after level " << level;
    }
}

std::string Journey::TopPage() {
    const Json pages = Do("pages")["pages"];
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        // A tutorial step without a copied button points through its mask at what lies beneath.
        if (*page == UIConfig::UIGuidePage && CopiedButton().empty()) continue;
        if (!kPassing.contains(*page)) return *page;
    }
    return "";
}

void Journey::SettleAtHome() {
    double alone = 0;
    for (int looks = 0; alone < kSettledSeconds; ++looks) {
        ASSERT_LT(looks, 200) << "home never settled: " << Do("pages").dump();
        driver->Wait(kLookEvery);
        if (TopPage() == UIConfig::UIHomePage) {
            alone += kLookEvery;
            continue;
        }
        alone = 0;
        ASSERT_TRUE(AnswerTheTopPage()) << "a page that the journey does not know: " << Do("pages").dump();
    }
}
