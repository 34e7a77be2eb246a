// The journey's records: the save that a stage starts from when it runs on its own, and what the whole has earned.
#include <numeric>

#include "engine/core/Files.h"
#include "events_pass/album/CollectController.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PassData.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/time/DateTime.h"
#include "gameplay/progress/LevelController.h"
#include "home/decoration/BuildHomeController.h"
#include "ingame/tutorial/GuideType.h"
#include "journey/Journey.h"

namespace {

/// Where the whole journey stood at the start of a later stage: the houses finished and the steps of the next one
/// built, with the nuts paid into its next step; the items held; and the pass's season, by its theme and first day.
struct Standing {
    int housesFinished, stepsBuilt, paidIn;
    Json items;
    int passTheme, passFirstDay;
};
const std::map<int, Standing> kStandingBefore = {
    {16, {1, 5, 103, {{"10", 15}, {"2", 1}, {"3", 3}}, 1, 0}},
    {31, {3, 5, 109, {{"10", 30}, {"2", 4}, {"3", 6}, {"1", 2}, {"4", 1}, {"5", 1}}, 1, 0}},
    {46, {5, 0, 0, {{"6", 422}, {"10", 45}, {"2", 9}, {"3", 11}, {"1", 5}, {"4", 7}, {"5", 1}}, 2, 18}},
};
/// The region that the journey picks for the ranking, and the tutorial steps that it has seen by level 5.
constexpr int kArea = 3;
const Json kGuidesSeen = {{"8", 1}, {"11", 1}, {"12", 1}, {"13", 1}};
/// The features whose first visit home is remembered once past: the houses, the piggy bank, the tasks, the wheel.
constexpr SystemUnlockType kAnnounced[] = {SystemUnlockType::Build, SystemUnlockType::Pig, SystemUnlockType::WeeklyTask,
                                           SystemUnlockType::Turntable};
/// The avatar table's way of unlocking by the level reached.
constexpr int kByLevel = 0;

Json Table(const std::string& name) {
    const Json file = ParseJson(ReadFile(ProjectFolder() / "data" / (name + ".json")));
    return file.begin().value();
}

/// The houses' record with `finished` houses whole and paid, and the next one built `steps` steps far, with `paidIn`
/// nuts into the step after.
Json Houses(int finished, int steps, int paidIn) {
    Json houses = Json::array();
    for (int group = 1; group <= 5; ++group) {
        Json house{{"Group", group}, {"BuildIdCostMoneyDic", Json::object()}};
        const int built = group <= finished ? INT_MAX : group == finished + 1 ? steps : 0;
        for (const Json& row : Table("Game_BuildCfg")) {
            const int step = row["buildId"];
            if (row["group"] != group || step == 0 || step > built) continue;
            house["BuildId"] = step;
            house["BuildIdCostMoneyDic"][std::to_string(step)] = std::to_string(row["enableCost"].get<int>());
        }
        if (group <= finished) house.update({{"isComplete", 1}, {"isGetReward", 1}});
        if (group == finished + 1) house["CostMoney"] = paidIn;
        houses.push_back(house);
    }
    return houses;
}

/// The pass as its activation leaves it, begun at `start` (Unix seconds).
Json Pass(int theme, int64_t start) {
    Json progress = Json::object();
    for (const Json& row : Table("Game_PassCfg")) {
        if (row["ThemeId"] != theme) continue;
        const int level = row["Level"];
        progress[fmt::format("{}_{}", theme, level)] = {
            {"ThemId", theme}, {"Level", level}, {"IsFinish", level == 0 && row["Rate"] == 0}};
    }
    return {{"PassStartTime", FormatDateTime(ToLocalTime(start), "MM/dd/yyyy HH:mm:ss")},
            {"Level", 1},
            {"ProgressDic", progress},
            {"PassState", 1},
            {"Theme", theme}};
}

/// The avatars that come with the levels, up to the one to play.
std::vector<int> AvatarsBy(int level) {
    std::vector<int> avatars;
    for (const Json& row : Table("Game_SkinCfg")) {
        if (row["unlock_type"] == kByLevel && row["unlock_param"] < level) avatars.push_back(row["id"]);
    }
    return avatars;
}

}  // namespace

void Journey::GiveTheSaveBefore(const Stage& stage) {
    const Standing& standing = kStandingBefore.at(stage.first);
    std::vector<int> pictures(static_cast<size_t>(stage.first - 1));
    std::iota(pictures.begin(), pictures.end(), 1);
    const Json rows = Table("Game_GlobalCfg");
    const auto unlocks =
        std::ranges::find_if(rows, [](const Json& row) { return row.value("bmsname", "") == "SYSTEM_LEVEL"; });
    const std::vector<int> opensAt = (*unlocks)["d1"];
    Json announced = Json::object();
    for (const SystemUnlockType feature : kAnnounced) {
        if (opensAt.at(static_cast<size_t>(feature)) < stage.first) announced[std::to_string(int(feature))] = 1;
    }
    GiveRecord("PlayerSaveData", {{"level", stage.first},
                                  {"itemDic", standing.items},
                                  {"collectUnlockList", pictures},
                                  {"guideDic", kGuidesSeen},
                                  {"systemUnlockDic", announced},
                                  {"autoReview", 1},
                                  {"areaId", kArea},
                                  {"uname", kPlayerName},
                                  {"currentSkinId", kWornAvatar},
                                  {"skinUnlockList", AvatarsBy(stage.first)},
                                  {"first_login_time", std::to_string(kFirstNoon)}});
    GiveRecord("BuildHomeData",
               {{"_buildHomeDataProesses", Houses(standing.housesFinished, standing.stepsBuilt, standing.paidIn)}});
    NoteEveryFeatureMet();
    GiveRecord("PassData", Pass(standing.passTheme, kFirstNoon + int64_t{standing.passFirstDay} * kDay));
}

void Journey::CheckTheRecords() {
    Start({"--now", std::to_string(kFirstNoon + int64_t{DayAfter(Stages().back())} * kDay)});
    const int rows = LevelsInTheTable();
    LevelController& levels = LevelController::instance();
    EXPECT_EQ(levels.LevelId(), LastLevel() + 1);
    levels.GetRealid();
    EXPECT_EQ(levels.GetCurRound(), 2) << "the replay round is under way";

    EXPECT_TRUE(BuildHomeController::instance().IsUpgradeAll()) << "every house is built";

    const PlayerSaveData& player = Saved<PlayerSaveData>();
    for (int picture = 1; picture <= rows; ++picture) {
        EXPECT_TRUE(CollectController::instance().IsUnlock(picture)) << "album picture " << picture;
    }
    // The album reads as full, the replayed levels past the table adding nothing to it.
    SettleAtHome();
    EXPECT_EQ(TextOf("UIHomePage/Bottm/HomeStartBtn/Title"), fmt::format("Level {}", LastLevel() + 1));
    Tap("UIHomePage/LeftBottom/HomeCollectBtn");
    Do("until UICollectPage");
    EXPECT_EQ(TextOf("UICollectPage/Panel/Text"), fmt::format("Album {0}/{0}", rows));

    for (const int avatar : AvatarsBy(player.level)) {
        EXPECT_TRUE(SkinController::instance().IsUnlock(avatar)) << "avatar " << avatar;
    }
    EXPECT_EQ(player.uname, kPlayerName);
    EXPECT_EQ(player.currentSkinId, kWornAvatar);
    // Seasons of two weeks, each followed by a day's wait that the next session ends: by now the third has come,
    // the two themes taking turns.
    const PassData& pass = Saved<PassData>();
    constexpr auto kTwoSeasons = std::chrono::days(2 * 14);
    EXPECT_NE(pass.PassState, PassState::None);
    EXPECT_GE(pass.PassStartTime - ToLocalTime(kFirstNoon), kTwoSeasons) << "two seasons have passed";
    EXPECT_EQ(pass.Theme, 1);
    TakeErrors();
}
