/*
 * Starts the game on a prepared save against a service whose answers are malformed, mistyped or
 * out of range, then plays one level to a win. Each case supplies the raw text of the settings
 * answer and of the time answer, and the handlers send it untouched. The save is compared after
 * the start and again after the win, and the logged errors must match the case exactly.
 */
#include "foundation/LoopbackServer.h"
#include "foundation/saves/DataSaveManager.h"
#include "gameplay/level/rules/LevelManager.h"
#include "support/GameTest.h"

namespace {

// The default time answer, so that a case about the settings need not give one.
const char* const kWellTimed = R"({"code": 0, "data": {"time": 1700049600}})";

/// What the service sends: its whole answer to the settings and to the time.
struct Case {
    // GoogleTest builds the test's name from this, so it has to be unique among the cases and made
    // of letters and digits.
    const char* name;
    std::string settings, time = kWellTimed;
    // Left out, this means that the case must log no error at all.
    std::vector<std::string> errors = {};  ///< what each error line holds
};

void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

// The data is pasted in as text and not parsed, so a case can pass on anything, valid or not.
std::string Settings(const std::string& data) { return R"({"code": 0, "data": )" + data + "}"; }

/// The game against a service that answers, but with rubbish.
class ServiceRubbish : public GameTest, public testing::WithParamInterface<Case> {
protected:
    /// The level page's intro lasts a little over 3 s.
    static constexpr double kIntroSeconds = 3.3;
    LoopbackServer service;
};

// Whatever the service says, the game starts on the save as it was, a level can be won, and nothing is paid.
TEST_P(ServiceRubbish, TheGameStartsOnItsSaveAndALevelIsWon) {
    const Json player = {{"level", 8},
                         {"itemDic", {{"6", 150}, {"7", 300}, {"1", 1}}},
                         {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}};
    // The record has to be in place before Start, since the game reads its save while starting.
    GiveRecord("PlayerSaveData", player);
    service.server.Get("/common/config/info", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(GetParam().settings, "application/json");
    });
    service.server.Post("/common/common/time", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(GetParam().time, "application/json");
    });
    service.Start();
    Start({"--service", service.Url() + "/"});
    // These two seconds let the answers arrive and take effect before the save is examined.
    driver->Wait(2);
    const Json started = DataSaveManager::instance().GetData("PlayerSaveData").ToJson();
    // Equal items show that the bad answers led to no gift and no loss.
    EXPECT_EQ(started["itemDic"], player["itemDic"]);
    EXPECT_EQ(started["level"], 8);
    // The home may be locked by the service's unlock levels; then the game starts into the level.
    if (Pages().IsShowView(UIConfig::UIHomePage)) {
        // Whatever may have opened over the home page is dismissed before the tap on the start
        // button.
        DeclineTheRaceInvitation();
        CloseTheWeeklyTasksIfShown();
        CloseTheTurntableIfShown();
        Tap("UIHomePage/Bottm/HomeStartBtn");
    }
    Do("until UIGamePage");
    // The instance is tested first because the level manager may not exist yet. Play begins only
    // once the level is no longer paused and its intro has run.
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance && !LevelManager::instance->isPause; }, 10));
    driver->Wait(kIntroSeconds);
    EXPECT_EQ(Do("play")["result"], "win");
    // The save started at level 8, so one win brings it to 9.
    EXPECT_EQ(DataSaveManager::instance().GetData("PlayerSaveData").ToJson()["level"], 9);
    // Each expected fragment becomes a matcher for one error line. ElementsAreArray also compares
    // the number of lines, so an unexpected error fails the test.
    std::vector<testing::Matcher<std::string>> errors;
    for (const std::string& error : GetParam().errors) errors.push_back(testing::HasSubstr(error));
    EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(errors));
}

const char* const kUnreadableTime = "解析服务器时间时发生错误";

// The cases run from missing members through wrong types to extreme numbers, and the last ones
// spoil the time instead. 2147483647 is the largest 32-bit integer, so adding even 1 to it would
// overflow. A time of 9000000000000000000 still fits into 64 bits and is expected to log nothing,
// whereas 1e300 fits no integer type and must be reported as unreadable, just like the text
// "noon".
const Case kCases[] = {
    {"NoMembers", Settings("{}")},
    {"DataThatIsANumber", Settings("5")},
    {"DataThatIsAList", Settings("[1, 2]")},
    {"NoData", R"({"code": 0})"},
    {"AFailureCode", R"({"code": 500, "data": {"GM": 1, "LOGLEVEL": 0}})"},
    {"WrongTypes", Settings(R"({"GM": "1", "LOGLEVEL": "loud", "SHAKE_INFO": "x", "SYSTEM_LEVEL": {"a": 1}})")},
    {"ListsOfWrongTypes", Settings(R"({"LEVEL_IDS": [1, "two", null], "PUZZLE": [true, false, 3]})")},
    {"NegativeNumbers", Settings(R"({"SYSTEM_LEVEL": [-5, -5, -1, -999, -1, -7, -11, -12], "PUZZLE": [-60, -10, -2],
                  "INTER_INFO": [-4, -1, -3, -4], "REVIEW": [-3], "TRANSPARENT": [-20], "SPECIAL_SCREWS": [-15, -25],
                  "SHAKE_INFO": [-1, -1, -2000, -500, -1200], "FOCUS_INFO": [-1, -3.8, -30, -40], "LOGLEVEL": -4})")},
    {"Zeros", Settings(R"({"SYSTEM_LEVEL": [0, 0, 0, 0, 0, 0, 0, 0], "PUZZLE": [0, 0, 0], "INTER_INFO": [0, 0, 0, 0],
                  "REVIEW": [0], "TRANSPARENT": [0], "SHAKE_INFO": [0, 0, 0, 0, 0], "FOCUS_INFO": [0, 0, 0, 0]})")},
    {"HugeNumbers",
     Settings(R"({"SYSTEM_LEVEL": [2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647,
                  2147483647, 2147483647], "PUZZLE": [2147483647, 2147483647, 2147483647],
                  "INTER_INFO": [2147483647, 2147483647, 2147483647, 2147483647], "REVIEW": [2147483647],
                  "TRANSPARENT": [2147483647], "SPECIAL_SCREWS": [2147483647], "LOGLEVEL": 2147483647,
                  "SHAKE_INFO": [1e30, 1e30, 1e30, 1e30, 1e30], "FOCUS_INFO": [1e30, 1e30, 1e30, 1e30]})"),
     kWellTimed},
    {"AFocusRangeUpsideDown", Settings(R"({"FOCUS_INFO": [1, 0, 40, 30]})")},
    {"AFocusBehindTheView", Settings(R"({"FOCUS_INFO": [1, 0, -40, -30]})")},
    {"AFocusOutOfSight", Settings(R"({"FOCUS_INFO": [1, 0, 1e30, 1e30]})")},
    {"NumbersPastAWhole", Settings(R"({"GM": 1e300, "SYSTEM_LEVEL": [1e40, 5, 1, 999, 1, 7, 11, 12]})")},
    {"LevelsTheTablesLack", Settings(R"({"LEVEL_IDS": [99999, -1, 0, 3, 3]})")},
    {"ATruncatedAnswer", R"({"code": 0, "data": {"GM": 1, "SYSTEM_LEVEL": [5, 5)"},
    {"NoJson", "<html>busy</html>"},
    {"NoTimeMember", Settings("{}"), R"({"code": 0, "data": {}})"},
    {"ANegativeTime", Settings("{}"), R"({"code": 0, "data": {"time": -1700049600}})"},
    {"ATimePastTheCalendar", Settings("{}"), R"({"code": 0, "data": {"time": 9000000000000000000}})"},
    {"ATimeThatIsText", Settings("{}"), R"({"code": 0, "data": {"time": "noon"}})", {kUnreadableTime}},
    {"ATimePastAWhole", Settings("{}"), R"({"code": 0, "data": {"time": 1e300}})", {kUnreadableTime}},
};

// The generator names each test after its case; without it they would carry only their index.
INSTANTIATE_TEST_SUITE_P(Answers, ServiceRubbish, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
