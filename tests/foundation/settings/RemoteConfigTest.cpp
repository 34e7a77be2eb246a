/*
 * Checks where the settings come from: built-in defaults, the local table, or a remote answer laid
 * over the defaults. Most tests start the game, offline or with a service that replies with given
 * settings, and then read BMSConfig for what was received and GlobalConfig for what the game would
 * use. An answer that cannot be used must leave both as if none had come. The last tests need no
 * started game and cover the match slots and the lookup of an unknown level.
 */
#include "engine/core/Log.h"
#include "foundation/core/Logging.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/tables/ConfigData.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

class RemoteConfig : public GameTest {};

TEST_F(RemoteConfig, AFreshRecordHoldsTheBuiltInDefaults) {
    EXPECT_FALSE(BMSConfig::IsReceiveBmsSucess());
    // Both sides are parsed, so spacing does not matter here; the indentation is checked
    // separately below.
    EXPECT_EQ(ParseJson(BMSConfig::data.ToString()), ParseJson(R"({
        "GM": 0, "TLS": 0, "IsWhiteScree": 1, "SHAKE_INFO": [1, 1, 2000, 500, 1200], "LEVEL_IDS": [], "REVIEW": [3],
        "SYSTEM_LEVEL": [5, 5, 1, 999, 1, 7, 11, 12], "INTER_INFO": [4, 1, 3, 4], "FOCUS_INFO": [0, 3.8, 30, 40],
        "TRANSPARENT": [20], "LOGLEVEL": 4, "PUZZLE": [60, 10, 2], "SPECIAL_SCREWS": [15, 25]})"));
    EXPECT_THAT(BMSConfig::data.ToString(), HasSubstr("\n"));
}

TEST_F(RemoteConfig, AnAnswerSetsOnlyWhatItsDataHolds) {
    // Values inside "data" are laid over the defaults: GM becomes 1, the unknown member is
    // ignored, and SYSTEM_LEVEL stays as built in.
    const auto record = Utils::ReadBMSJson<BMSConfigData>(R"({"code": 0, "data": {"GM": 1, "Other": true}})");
    EXPECT_EQ(record.GM, 1);
    EXPECT_THAT(record.SYSTEM_LEVEL, ElementsAre(5, 5, 1, 999, 1, 7, 11, 12));
    // No data, null data, a member of the wrong type, an array at the root, and text that is no
    // JSON. Each must throw and not pass for a record of defaults.
    for (const std::string answer :
         {R"({"code": 0})", R"({"data": null})", R"({"data": {"GM": "on"}})", "[]", "<html>"}) {
        EXPECT_ANY_THROW(Utils::ReadBMSJson<BMSConfigData>(answer)) << answer;
    }
}

TEST_F(RemoteConfig, OfflineTheDefaultsHoldAndTheGettersReadTheTable) {
    Start();
    EXPECT_FALSE(BMSConfig::IsReceiveBmsSucess());
    EXPECT_TRUE(BMSConfig::isReceiveTimeOut);
    EXPECT_EQ(BMSConfig::data.LOGLEVEL, 4);
    EXPECT_EQ(BMSConfig::data.GM, 0);
    EXPECT_EQ(BMSConfig::data.IsWhiteScree, 1);
    // Without a remote answer the getter reads row 6 of the table, not the built-in record.
    EXPECT_THAT(GlobalConfig::SystemLevel(), ElementsAreArray(ConfigData::game_global->GetById(6)->d1));
}

TEST_F(RemoteConfig, ARemoteValueIsUsedWhereItIsLongEnoughForItsReaders) {
    // The values probe the length rule. An empty REVIEW and a SYSTEM_LEVEL of two numbers are too
    // short and give way to the defaults, a single SPECIAL_SCREWS value is enough, and a longer
    // INTER_INFO is kept whole.
    StartWithService({{"GM", 1},
                      {"REVIEW", Json::array()},
                      {"SYSTEM_LEVEL", {1, 2}},
                      {"SPECIAL_SCREWS", {30}},
                      {"INTER_INFO", {6, 2, 3, 4, 9}}});
    EXPECT_TRUE(BMSConfig::IsReceiveBmsSucess());
    EXPECT_TRUE(GlobalConfig::isGM);
    EXPECT_THAT(GlobalConfig::Review(), ElementsAre(3));
    // Once an answer has been accepted, a list that is too short falls back to the record's
    // default and not to the table, unlike offline.
    EXPECT_THAT(GlobalConfig::SystemLevel(), ElementsAre(5, 5, 1, 999, 1, 7, 11, 12)) << "the remote default";
    EXPECT_THAT(GlobalConfig::SpecialScrews(), ElementsAre(30));
    EXPECT_THAT(GlobalConfig::InterInfo(), ElementsAre(6, 2, 3, 4, 9));
    // Not part of the answer, so the default holds.
    EXPECT_THAT(GlobalConfig::PuzzleConfig(), ElementsAre(60, 10, 2));
}

// The log prints from the start, so start-up's first lines show whatever the remote switch says; from the switch on,
// it prints only when the switch is 1.
TEST_F(RemoteConfig, TheLogPrintsFromTheStartAndThenAsTheRemoteSwitchSays) {
    for (const int switched : {1, 0}) {
        // Each switch value gets its own session, so the second start does not begin with the log
        // as the first one left it.
        Session([&] {
            // Capture has to begin before the start, because the lines looked for are printed
            // during it.
            testing::internal::CaptureStderr();
            StartWithService({{"TLS", switched}});
            LogManager::Log("after the switch");
            const std::string printed = testing::internal::GetCapturedStderr();
            EXPECT_THAT(printed, HasSubstr("游戏初始化")) << switched;
            EXPECT_THAT(printed, HasSubstr("BMS=>")) << switched;
            // Compares two truths, so one line covers both cases: the text must be there for 1 and
            // absent for 0.
            EXPECT_EQ(printed.find("after the switch") != std::string::npos, switched == 1) << printed;
        });
    }
}

struct Unfit {
    std::string name;
    Json settings;
    bool answered;  ///< a reply came, which could not be used
};

// GoogleTest finds this by its name and signature, and then prints the short name in place of the
// whole settings, which can hold 200,000 numbers.
void PrintTo(const Unfit& unfit, std::ostream* out) { *out << unfit.name; }

/// Answers that leave the built-in settings.
class UnfitAnswer : public GameTest, public testing::WithParamInterface<Unfit> {};

TEST_P(UnfitAnswer, LeavesTheDefaultsAndTheTable) {
    StartWithService(GetParam().settings);
    EXPECT_FALSE(BMSConfig::IsReceiveBmsSucess());
    // Tells a reply that came but was unusable from none accepted at all; the success flag above
    // is false in both cases.
    EXPECT_EQ(BMSConfig::isReceiveBms, GetParam().answered);
    // Every case sends GM as 1, so 0 shows that an answer is dropped whole, including its valid
    // members.
    EXPECT_EQ(BMSConfig::data.GM, 0);
    EXPECT_THAT(GlobalConfig::SystemLevel(), ElementsAreArray(ConfigData::game_global->GetById(6)->d1));
}

// Wraps the number 1 in the given count of arrays: 0 gives 1, and 2 gives [[1]].
Json Nested(int depth) {
    Json nested = 1;
    for (int level = 0; level < depth; ++level) nested = Json::array({nested});
    return nested;
}

// WrongType arrives and fails on LOGLEVEL, so it counts as answered. The oversized and the deeply
// nested answers count as no reply. The names become test names, so they must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, UnfitAnswer,
                         testing::Values(Unfit{"WrongType", {{"GM", 1}, {"LOGLEVEL", "all"}}, true},
                                         Unfit{"Oversized", {{"GM", 1}, {"LEVEL_IDS", std::vector(200'000, 1)}}, false},
                                         Unfit{"DeeplyNested", {{"GM", 1}, {"Deep", Nested(500)}}, false}),
                         [](const auto& info) { return info.param.name; });

class Settings : public EngineTest {};

TEST_F(Settings, TheSlotsOfAColourComeOutLastInFirstOut) {
    // Two slots of one colour and one of another: the count covers all colours, while each colour
    // is taken from separately.
    GlobalConfig::EnqueueMatchSlot(MatchColorType::xx3, MatchShapeType::Common);
    GlobalConfig::EnqueueMatchSlot(MatchColorType::xx3, MatchShapeType::Star);
    GlobalConfig::EnqueueMatchSlot(MatchColorType::xx1, MatchShapeType::Star);
    EXPECT_EQ(GlobalConfig::GetMatchSlotNum(), 3);
    EXPECT_EQ(GlobalConfig::DequeueMatchSlot(MatchColorType::xx3), MatchShapeType::Star);
    EXPECT_EQ(GlobalConfig::DequeueMatchSlot(MatchColorType::xx3), MatchShapeType::Common);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // The third request finds this colour empty. It logs an error and answers Common, and does not
    // take the slot left under xx1.
    EXPECT_EQ(GlobalConfig::DequeueMatchSlot(MatchColorType::xx3), MatchShapeType::Common);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("配置信息错误，没有色值为 xx3 的空槽信息")));
    GlobalConfig::ClearMatchSlot();
    EXPECT_EQ(GlobalConfig::GetMatchSlotNum(), 0);
}

TEST_F(Settings, AnUnknownLevelIsWarnedOfAndAnswersNothing) {
    std::vector<std::string> warnings;
    Log::Listen(self.WhileAlive([&](Log::Severity severity, const std::string& line) {
        // Keeps warnings alone, so other lines logged meanwhile cannot upset the exact match
        // below.
        if (severity == Log::Severity::Warning) warnings.push_back(line);
    }));
    // The result is empty, so callers have to test it before use.
    EXPECT_FALSE(GlobalConfig::GetLevelCfg(0));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("不存在LevelCfg - 0")));
}

}  // namespace
