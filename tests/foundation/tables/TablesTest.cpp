/*
 * Checks how rows are loaded, ordered, looked up and refused, first on small tables written as
 * JSON in the tests and then on the real ones that LoadTables brings in. The refusal tests go
 * through ProblemWith, which turns a failed load into its message and a good one into an empty
 * string. The last tests read the state shared through ConfigData and GlobalConfig, so they call
 * LoadTables before anything else.
 */
#include "foundation/tables/ConfigData.h"

#include "engine/core/Log.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "support/EngineTest.h"
#include "support/LoadTables.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

class Tables : public EngineTest {
protected:
    // Reads the id that each row holds now, so a row renumbered after loading shows its new id
    // here.
    template <class T>
    static std::vector<int> IdsOf(const std::vector<Checked<T>>& rows) {
        std::vector<int> ids;
        for (const Checked<T>& row : rows) ids.push_back(row->id);
        return ids;
    }

    /// The message with which loading these rows fails, or nothing.
    template <class T>
    static std::string ProblemWith(const std::string& rows) {
        // The table is a temporary, so nothing of one case is left for the next. Any standard
        // exception counts as a refusal, and callers compare the text to tell the reasons apart.
        try {
            TConfig<T>().Load(Json::parse(rows));
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

TEST_F(Tables, AllSortsByIdOnceWhileNoSortKeepsTheFile) {
    TConfig<Game_LevelCfg> levels;
    levels.Load(Json::parse(R"([{"id": 3, "realid": 30}, {"id": 1}, {"id": 2}, {"id": 5, "realid": 50}])"));
    EXPECT_THAT(IdsOf(levels.GetAllNoSort()), ElementsAre(3, 1, 2, 5));
    // Start-up renumbers rows; a row is still found under its id in the file.
    levels.GetById(5)->id = 2;
    // The file's order is 3, 1, 2, 5 and the row of id 5 now says 2, so sorting gives 1, 2, 2, 3.
    // The renumbering has to come before this first call of GetAll, since the sorted list is built
    // once and then kept.
    EXPECT_THAT(IdsOf(levels.GetAll()), ElementsAre(1, 2, 2, 3));
    // Of the two rows with id 2, the one written so in the file came earlier and stands at index
    // 1. The renumbered one, with realid 50, follows at index 2.
    EXPECT_EQ(levels.GetAll()[2]->realid, 50) << "ties keep their order in the file";
    // The same address twice means the second call hands out the list already sorted and not a new
    // one.
    EXPECT_EQ(&levels.GetAll(), &levels.GetAll());
    EXPECT_EQ(levels.GetById(3)->realid, 30);
    // The lookup still goes by the file's id 5, though the row it finds now calls itself 2.
    EXPECT_EQ(levels.GetById(5)->id, 2);
    // Four rows take the indices 0 to 3, so 4 is the first one past the end. It and a negative
    // index give an empty answer.
    EXPECT_FALSE(levels.GetByIndex(4));
    EXPECT_FALSE(levels.GetByIndex(-1));
}

TEST_F(Tables, AMissingIdAnswersNothingAndLogsOnlyWhenAsked) {
    TConfig<Game_LevelCfg> levels;
    EXPECT_FALSE(levels.GetById(1)) << "a table not loaded yet answers silently";
    levels.Load(Json::parse(R"([{"id": 1}])"));
    EXPECT_FALSE(levels.GetById(99, false));
    // Covers both lookups so far: the one before loading and the one that passes false.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(levels.GetById(99));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Game_LevelCfg 不存在当前 id:99")));
}

TEST_F(Tables, AnUnsoundTableIsRefusedNamingTheRow) {
    struct Case {
        std::string problem, expected;
    };
    // Every load runs while this list is being built, before the first comparison. Row numbers in
    // the messages count from 1, while the id is the row's own, or 0 where the row is no object
    // and has none.
    for (const Case& each : std::vector<Case>{
             {ProblemWith<Game_LevelCfg>(R"({"id": 1})"), "the rows are not a list"},
             {ProblemWith<Game_LevelCfg>(R"([{"id": 1}, 2])"), "row 2 (id 0): an object is expected"},
             {ProblemWith<Game_LevelCfg>(R"([{"id": 1}, {"id": 4}, {"id": 4}])"), "row 3 repeats the id 4"},
             {ProblemWith<Game_LevelCfg>(R"([{"id": 1, "realid": 2.5}])"), "row 1 (id 1): realid: a whole number"},
             {ProblemWith<Game_LevelCfg>(R"([{"id": 1, "match_colors": "1,2"}])"), "match_colors: a list is expected"},
             {ProblemWith<Game_ShopCfg>(R"([{"id": 7, "RewardType": [1, 2], "RewardAmount": [1]}])"),
              "row 1 (id 7): its reward lists lack counts"},
             {ProblemWith<Game_PassCfg>(R"([{"id": 1, "NRewardType": [1]}])"), "its reward lists differ"},
             {ProblemWith<Game_PassCfg>(R"([{"id": 1, "ThemeId": 1}, {"id": 2, "ThemeId": 1}])"),
              "the row of id 2 repeats its theme and level"},
             {ProblemWith<Game_BuildCfg>(R"([{"id": 1, "group": 2}, {"id": 2, "group": 2}])"),
              "the row of id 2 repeats its house and step"},
             {ProblemWith<Game_RaceRuleCfg>(R"([{"id": 1, "AddLevel1": [0, 1], "AddLevel2": [1, 2]}])"),
              "minutes above 0"},
             {ProblemWith<Game_ConstCfg>(R"([{"id": 2}])"), "there is no row of id 1"},
             {ProblemWith<Game_ConstCfg>(
                  R"([{"id": 1, "spareSlot_info": [5, 7], "rotate_info": [1, 2, 3, 4, 5], "scale_info": [1, 2],
                       "hingeJoint_info": [2], "unlimitsupple_box_awrd": [5, 50], "Piggy_Progress": 0}])"),
              "Piggy_Progress must be above 0"},
         }) {
        // A table that loads by mistake gives an empty problem, which contains none of the
        // expected texts, so it fails here too.
        EXPECT_THAT(each.problem, HasSubstr(each.expected));
    }
    // Members that the row lacks are ignored; whole numbers may be written as reals. A shop row needs a count for
    // each reward, and may have more, which nothing reads.
    for (const char* amounts : {"[1]", "[1, 5]"}) {
        // The doubled braces are fmt's way of writing single ones, and the lone pair takes the
        // amounts. With one reward, one count is just enough and two are one more than needed.
        EXPECT_EQ(
            ProblemWith<Game_ShopCfg>(fmt::format(
                R"([{{"id": 7, "Note": 1, "PayType": 9000.0, "RewardType": [6], "RewardAmount": {}}}])", amounts)),
            "")
            << amounts;
    }
}

TEST_F(Tables, TheStandInsForTheRemoteListsMustBeAsLongAsThey) {
    Json rows = Json::array();
    // The smallest table that passes: ids 1 to 8, each row with eight values in d1 and four in d2.
    // The round brackets matter, as vector(8, 1) is eight ones while braces would make the two
    // values 8 and 1.
    for (int id = 1; id <= 8; ++id) rows.push_back({{"id", id}, {"d1", std::vector(8, 1)}, {"d2", std::vector(4, 1)}});
    EXPECT_EQ(ProblemWith<Game_GlobalCfg>(rows.dump()), "");
    // Index 5 is the row of id 6, now with three values where eight are needed.
    rows[5]["d1"] = {5, 5, 1};
    EXPECT_THAT(ProblemWith<Game_GlobalCfg>(rows.dump()), HasSubstr("row 6: d1 needs 8 values"));
    // The row is made whole again first, so that the missing row of id 8, at index 7, is the only
    // thing left to refuse.
    rows[5]["d1"] = std::vector(8, 1);
    rows.erase(7);
    EXPECT_THAT(ProblemWith<Game_GlobalCfg>(rows.dump()), HasSubstr("there is no row of id 8"));
}

TEST_F(Tables, StartUpLoadsEveryTableOnceAndThenAnswersAtOnce) {
    LoadTables();
    EXPECT_TRUE(ConfigData::game_build && ConfigData::game_const && ConfigData::game_giftpack &&
                ConfigData::game_global && ConfigData::game_itemprop && ConfigData::game_language &&
                ConfigData::game_level_item && ConfigData::game_level && ConfigData::game_pass &&
                ConfigData::game_puzzlereward && ConfigData::game_puzzle && ConfigData::game_racereward &&
                ConfigData::game_racerule && ConfigData::game_ranking && ConfigData::game_rewardbox &&
                ConfigData::game_shop && ConfigData::game_skin && ConfigData::game_turntablebox &&
                ConfigData::game_turntable && ConfigData::game_unlimitsupply && ConfigData::game_userfake &&
                ConfigData::game_weeklytaskreward && ConfigData::game_weeklytask);
    // The address is kept to show that asking for the tables again does not replace this one.
    const auto* before = &*ConfigData::game_language;
    int calls = 0;
    ConfigData::Step1([&] { ++calls; });
    // No frame has run since the call, so the callback must have come before Step1 returned.
    EXPECT_EQ(calls, 1);
    // A late reload or a second callback would need frames to happen in, so a few are run before
    // checking again.
    Frames(5);
    EXPECT_EQ(&*ConfigData::game_language, before);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tables, OfflineTheGlobalTableGivesTheRemoteDefaultsWithTheRaceAtNineAndTheTasksAtEight) {
    LoadTables();
    // A default-constructed BMSConfigData stands for the remote defaults. Only the two unlock
    // levels below are changed before each list is compared value by value and in order.
    BMSConfigData remote;
    remote.SYSTEM_LEVEL[static_cast<size_t>(SystemUnlockType::Race)] = 9;
    remote.SYSTEM_LEVEL[static_cast<size_t>(SystemUnlockType::WeeklyTask)] = 8;
    EXPECT_THAT(GlobalConfig::SpecialScrews(), ElementsAreArray(remote.SPECIAL_SCREWS));
    EXPECT_THAT(GlobalConfig::PuzzleConfig(), ElementsAreArray(remote.PUZZLE));
    EXPECT_THAT(GlobalConfig::InterInfo(), ElementsAreArray(remote.INTER_INFO));
    EXPECT_THAT(GlobalConfig::Review(), ElementsAreArray(remote.REVIEW));
    EXPECT_THAT(GlobalConfig::SystemLevel(), ElementsAreArray(remote.SYSTEM_LEVEL));
    EXPECT_THAT(GlobalConfig::Transparent(), ElementsAreArray(remote.TRANSPARENT));
    EXPECT_THAT(GlobalConfig::FocusInfo(), ElementsAreArray(remote.FOCUS_INFO));
}

}  // namespace
