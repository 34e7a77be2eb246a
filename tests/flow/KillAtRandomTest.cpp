#include <ctime>

#include "engine/canvas/Canvas.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "events_pass/pass/PassController.h"
#include "foundation/saves/DataSaveManager.h"
#include "home/decoration/BuildHomeController.h"
#include "support/GameTest.h"
#include "support/LongRuns.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kNoon = 1'700'049'600;

/// What a player has paid for or been paid, from the live records: items, level, houses, purchases, claims.
Json Ledger() {
    const auto record = [](const char* name) { return DataSaveManager::instance().GetData(name).ToJson(); };
    const Json player = record("PlayerSaveData"), shop = record("ShopSaveData"), weekly = record("WeeklyTaskSaveData"),
               pass = record("PassData");
    Json tasks = Json::object();
    for (const Json& task : weekly["currentInfoList"]) tasks[std::to_string(task["id"].get<int>())] = task["isCollect"];
    return {
        {"items", player["itemDic"]},
        {"level", player["level"]},
        {"noAd", player["noAd"]},
        {"houses", record("BuildHomeData")["_buildHomeDataProesses"]},
        {"orders", shop["orderList"]},
        {"weekly", {{"points", weekly["boxProgress"]}, {"chests", weekly["boxCollectList"]}, {"tasks", tasks}}},
        {"pass", {{"held", pass["IsBuyPass"]}, {"highHeld", pass["IsBuyHeightPass"]}, {"steps", pass["ProgressDic"]}}}};
}

/// Nuts in hand and paid into the houses: building moves nuts from one to the other and neither makes nor loses any.
int NutsInAll(const Json& ledger) {
    int nuts = ledger.at("items").value("6", 0);
    for (const Json& house : ledger.at("houses")) {
        const Json steps = house.value("BuildIdCostMoneyDic", Json::object());
        for (const auto& [step, paid] : steps.items()) {
            nuts += std::stoi(paid.get<std::string>());
        }
    }
    return nuts;
}

class KillAtRandom;

/// A part of the game in which a kill may fall, played from a save of its own.
struct Scenario {
    std::string name;
    std::vector<std::pair<std::string, Json>> records;
    /// Up to where the frames that a kill may fall in begin.
    std::function<void(KillAtRandom&)> prepare;
    /// The frames that a kill may fall in.
    std::function<void(KillAtRandom&)> act;
    /// The parts of the ledger that are paid together: after a kill each stands either as it was before or as it
    /// is after the whole.
    std::vector<std::vector<std::string>> together;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::string Flattened(const Json& ledger, const std::string& prefix, std::map<std::string, Json>& leaves) {
    if (ledger.is_object() || ledger.is_array()) {
        size_t index = 0;
        for (const auto& [key, value] : ledger.items()) {
            Flattened(value, prefix + "/" + (ledger.is_array() ? std::to_string(index++) : key), leaves);
        }
    } else {
        leaves[prefix] = ledger;
    }
    return prefix;
}

/// A count, which the records may hold as a number or as text; a member not yet there counts none.
std::optional<double> Amount(const Json& member) {
    if (member.is_null()) return 0;
    if (member.is_number() && !member.is_boolean()) return member.get<double>();
    if (member.is_string()) return Text::ParseNumber<double>(member.get<std::string>());
    return std::nullopt;
}

std::map<std::string, Json> Leaves(const Json& ledger) {
    std::map<std::string, Json> leaves;
    Flattened(ledger, "", leaves);
    return leaves;
}

class KillAtRandom : public GameTest, public testing::WithParamInterface<Scenario> {
public:
    using GameTest::CloseTheWeeklyTasksIfShown, GameTest::Do, GameTest::driver, GameTest::ReachHomeWithNothingOverIt,
        GameTest::Start, GameTest::Tap, GameTest::WinALevelAndGoHome;

protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
    }

    /// Plays the scenario in a session of its own, killed after that many frames of its act; 0 plays it whole.
    /// Writes the ledger before the act to `before`.
    void PlayKilledAt(int64_t killAt, const std::filesystem::path& before, const std::filesystem::path& frames) {
        Session([&] {
            for (const auto& [className, members] : GetParam().records) GiveRecord(className, members);
            GetParam().prepare(*this);
            WriteFile(before, WriteJson(Ledger()));
            int64_t played = 0;
            driver->onStep = [&](double) {
                if (++played == killAt) Kill();
            };
            GetParam().act(*this);
            // The last of the act settles.
            driver->Wait(1);
            WriteFile(frames, std::to_string(played));
            Kill();
        });
    }
    /// Restarts on the save as the last session left it, and writes the ledger that it loads to `file`.
    void Restart(const std::filesystem::path& file) {
        Session([&] {
            Start();
            driver->Wait(1);
            WriteFile(file, WriteJson(Ledger()));
            Kill();
        });
    }

    /// The save after a kill holds every member as before the act or as after it, and each group of members that are
    /// paid together wholly one way.
    void ExpectPaidOnce(const Json& before, const Json& after, const Json& restarted) {
        std::map<std::string, Json> leavesBefore = Leaves(before), leavesAfter = Leaves(after),
                                    leavesRestarted = Leaves(restarted);
        std::set<std::string> paths;
        for (const auto* leaves : {&leavesBefore, &leavesAfter, &leavesRestarted}) {
            for (const auto& [path, value] : *leaves) paths.insert(path);
        }
        for (const std::string& path : paths) {
            const Json &was = leavesBefore[path], &will = leavesAfter[path], &is = leavesRestarted[path];
            const std::optional<double> now = Amount(is), then = Amount(was), later = Amount(will);
            if (now && then && later) {
                EXPECT_GE(*now, std::min(*then, *later)) << path;
                EXPECT_LE(*now, std::max(*then, *later)) << path;
            } else {
                EXPECT_TRUE(is == was || is == will) << path << " is " << is << ", was " << was << ", becomes " << will;
            }
        }
        for (const std::vector<std::string>& group : GetParam().together) {
            std::string asBefore, asAfter;
            for (const std::string& part : group) {
                const Json::json_pointer pointer("/" + part);
                const Json is = restarted.value(pointer, Json()), was = before.value(pointer, Json()),
                           will = after.value(pointer, Json());
                if (is == was && is != will) asBefore += part + " ";
                if (is == will && is != was) asAfter += part + " ";
            }
            EXPECT_TRUE(asBefore.empty() || asAfter.empty())
                << asAfter << "paid, but " << asBefore << "not, though they go together";
        }
        EXPECT_THAT(NutsInAll(restarted), testing::AnyOf(NutsInAll(before), NutsInAll(after)))
            << "nuts in hand and paid into the houses";
    }
};

/// Kills of each scenario in every check. A longer run sets UNFASTEN_KILLS, and UNFASTEN_KILL_SEED for other moments:
/// 40 kills of each of the five make 200.
constexpr int kHandful = 2;

// Killing the game at a random frame of a win, a build, a claim or a purchase, and starting it again, loads the save
// and leaves nothing that was paid for lost or paid twice.
TEST_P(KillAtRandom, PaysOnce) {
    const std::filesystem::path before = Scratch() / "before.json", after = Scratch() / "after.json",
                                restarted = Scratch() / "restarted.json", frames = Scratch() / "frames";
    // The whole act once, for what it pays and how many frames it lasts; the sessions after it start afresh.
    const auto fresh = [&] { std::filesystem::remove_all(Scratch() / "save"); };
    PlayKilledAt(0, before, frames);
    Restart(after);
    ASSERT_TRUE(std::filesystem::exists(frames)) << "the act did not finish";
    const int64_t length = std::stoll(ReadFile(frames));
    const Json ledgerAfter = ParseJson(ReadFile(after));

    Dice dice(static_cast<uint64_t>(FromEnvironment("UNFASTEN_KILL_SEED", 1)));
    const int64_t kills = FromEnvironment("UNFASTEN_KILLS", kHandful);
    std::array<int, 3> outcomes{};
    for (int64_t kill = 0; kill < kills; ++kill) {
        const int64_t killAt = dice.Range(1, static_cast<int>(length) + 1);
        SCOPED_TRACE(fmt::format("killed after {} of {} frames", killAt, length));
        fresh();
        PlayKilledAt(killAt, before, frames);
        Restart(restarted);
        const Json ledgerBefore = ParseJson(ReadFile(before)), ledgerRestarted = ParseJson(ReadFile(restarted));
        ExpectPaidOnce(ledgerBefore, ledgerAfter, ledgerRestarted);
        ++outcomes[ledgerRestarted == ledgerBefore ? 0 : ledgerRestarted == ledgerAfter ? 2 : 1];
        if (HasFailure()) break;
    }
    RecordProperty("kills", static_cast<int>(kills));
    // How the kills fell: before anything was paid, part way, and after all of it.
    RecordProperty("outcomes", fmt::format("{} before, {} part way, {} after", outcomes[0], outcomes[1], outcomes[2]));
}

constexpr const char* kShop = "UIShopFullPage/ScrollView/Viewport/Content/";
constexpr const char* kWeekly = "UIWeeklyTaskPage/Panel/";
constexpr double kSettle = 2;
/// The houses' tutorial, done.
const Json kPastTheHouseGuides = {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}};

void StartAtHome(KillAtRandom& test) {
    test.Start();
    test.ReachHomeWithNothingOverIt(kSettle);
}

void CloseRewards(KillAtRandom& test) {
    while (Pages().IsShowView(UIConfig::UIRewardPage)) {
        test.Tap("UIRewardPage/Panel/Btn");
        test.driver->Wait(0.5);
    }
}

/// The store asks, and the player pays.
void PayAtTheStore(KillAtRandom& test) {
    test.Do("until HostSheet");
    test.Tap("HostSheet/Sheet/Panel/Buttons/Accept");
    test.driver->Wait(0.5);
}

/// Nine wins of ten and all red screws pulled, at 20 points: the page collects the screws' task as it opens, which
/// fills the first chest.
Json AWeekOfTasks() {
    const auto task = [](int id, const std::string& key, int curNum, int maxNum) {
        return Json{{"id", id}, {"key", key}, {"curNum", curNum}, {"maxNum", maxNum}, {"isCollect", false}};
    };
    return {{"round", 1},
            {"group", 1},
            {"weeklyZeroStampEnd", kNoon - kDay / 2 + 7 * kDay},
            {"boxProgress", 20},
            {"currentInfoList",
             {task(101, "WeeklyTask_3_0", 9, 10), task(103, "WeeklyTask_1_701", 60, 60),
              task(105, "WeeklyTask_4_2", 0, 2)}}};
}

const Scenario kScenarios[] = {
    {"AWin",
     {{"PlayerSaveData", {{"level", 8}, {"itemDic", {{"6", 150}, {"1", 1}}}, {"guideDic", kPastTheHouseGuides}}}},
     StartAtHome,
     [](KillAtRandom& test) { test.WinALevelAndGoHome(); },
     {{"level", "items"}}},
    {"ABuild",
     {{"PlayerSaveData", {{"level", 40}, {"itemDic", {{"6", 60}}}}}},
     [](KillAtRandom& test) {
         StartAtHome(test);
         BuildHomeController::instance().ShowHome();
         ASSERT_TRUE(test.driver->WaitUntil([] { return BuildHomeController::instance().LoadFinish(); }));
         Pages().PushView(UIConfig::UIBuildHomePage);
         test.Do("until UIBuildHomePage");
         test.driver->Wait(0.5);
     },
     [](KillAtRandom& test) {
         test.driver->Press(Canvas::ScreenRect(*FindShown("UIBuildHomePage/BuildBtn/BuildBtn01")).Center());
         test.driver->Wait(1.5);
         test.driver->Release();
         test.driver->DeliverInput();
     },
     {}},
    {"AClaim",
     {{"PlayerSaveData", {{"level", 8}, {"guideDic", kPastTheHouseGuides}}}, {"WeeklyTaskSaveData", AWeekOfTasks()}},
     [](KillAtRandom& test) { test.Start(); },
     [](KillAtRandom& test) {
         test.Do("until UIWeeklyTaskPage");
         test.driver->Wait(3);
         test.Tap(std::string(kWeekly) + "Top/Progress/Box1");
         test.Do("until UIRewardPage");
         test.driver->Wait(2.5);
         CloseRewards(test);
     },
     {{"weekly/points", "weekly/tasks"}, {"weekly/chests", "items"}}},
    {"APurchase",
     {},
     [](KillAtRandom& test) {
         test.Start();
         test.driver->Wait(kSettle);
         Pages().PushView(UIConfig::UIShopFullPage);
         test.Do("until UIShopFullPage");
         test.driver->Wait(0.5);
         test.Do("host store ask");
     },
     [](KillAtRandom& test) {
         test.Tap(std::string(kShop) + "Section0/Content/TopPack(Clone)/Buy");
         PayAtTheStore(test);
         CloseRewards(test);
     },
     {{"items", "orders"}}},
    {"ThePass",
     {{"PlayerSaveData", {{"level", 7}, {"guideDic", kPastTheHouseGuides}}}},
     [](KillAtRandom& test) {
         StartAtHome(test);
         // The first win starts the pass.
         test.WinALevelAndGoHome();
         test.CloseTheWeeklyTasksIfShown();
         test.driver->Wait(1.5);
         test.Tap("UIHomePage/LeftTop/HomePassBtn/Tile");
         test.Do("until UIPassPage");
         ASSERT_TRUE(test.driver->WaitUntil([] { return !PassController::instance().IsLevelingUp(); }, 60));
         test.driver->Wait(1);
         test.Do("host store ask");
     },
     [](KillAtRandom& test) {
         test.Tap("UIPassPage/Content/TitleImage4/Activate");
         test.Do("until UIPassShopPage2");
         test.Tap("UIPassShopPage2/Panel/BuyBtn");
         PayAtTheStore(test);
         test.driver->Wait(2.5);
     },
     {{"pass/held", "orders"}}},
};

INSTANTIATE_TEST_SUITE_P(Moments, KillAtRandom, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) { return info.param.name; });

}  // namespace
