#include "bench/Phases.h"

#include <thread>

#include "bench/Figures.h"
#include "drive/Driver.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"

namespace Phases {

namespace {

using Figures::Stopwatch;

constexpr int kMeasuredFrames = 180;
constexpr int kLevelLoads = 120, kFirstGrowthLoad = 20;
/// The first levels teach, and their tutorial takes over the screen; the loads start after them.
constexpr int kFirstLoadedLevel = 5;
constexpr int kLoadRepeats = 3;
constexpr double kStartLimitSeconds = 30;
constexpr int64_t kFinger = 1;
constexpr const char* kFloorSprite = "Bg/home_cottage";
/// Far enough along that every feature's button can show.
constexpr int kHomeLevel = 40;
constexpr double kIntroLimitSeconds = 10;
/// Long enough for a page that opens after another closes, a second later at most, to show.
constexpr double kPageSettleSeconds = 1.5;
constexpr int kMostPagesOver = 8;

Driver MakeDriver(const std::string& saveDir) {
    return Driver(Options::Parse({"--save-dir", saveDir}, Driver::kExtraOptions));
}

void WaitForStart(Driver& driver) {
    if (!driver.WaitUntil([] { return GameManager::instance && GameManager::instance->HasStarted(); })) {
        throw std::runtime_error("the game did not start");
    }
}

void CloseInvitations(Driver& driver) {
    for (const PageKey page : {UIConfig::UIRaceJoinPage, UIConfig::UIReviewPage}) {
        if (Pages().IsShowView(page)) Pages().CloseView(page);
    }
    driver.Wait(1);
}

struct FrameFigures {
    std::vector<double> ms;
    int draws = 0;
};

/// Frames of the whole game, each stepped and drawn to the end; `before` runs ahead of each, untimed.
FrameFigures MeasureFrames(Driver& driver, int frames, const std::function<void(int)>& before = nullptr) {
    FrameFigures figures;
    driver.Screen().DrawAndFinish();  // the first draw packs sprites and builds programs
    for (int frame = 0; frame < frames; ++frame) {
        if (before) before(frame);
        const Stopwatch watch;
        driver.Frame();
        driver.Screen().DrawAndFinish();
        figures.ms.push_back(watch.Ms());
        figures.draws = std::max(figures.draws, driver.Screen().LastDrawCalls());
    }
    return figures;
}

/// A clear and one full-screen textured quad, with everything else put aside for the moment.
double FloorMs(Driver& driver) {
    std::vector<Node*> hidden;
    for (const auto& root : Scene::Roots()) {
        if (root->IsActive()) hidden.push_back(root.get());
    }
    for (Node* root : hidden) root->SetActive(false);
    const Ref<Node> canvas = Node::Create("BenchFloor");
    canvas->layer = Layers::kUI;
    canvas->Add<Canvas>();
    const Ref<Node> quad = Node::Create("Quad", canvas);
    quad->Stretch();
    quad->Add<Image>()->sprite = Sprite::Find(kFloorSprite);
    driver.Frame();
    driver.Screen().DrawAndFinish();
    std::vector<double> ms;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const Stopwatch watch;
        driver.Screen().DrawAndFinish();
        ms.push_back(watch.Ms());
    }
    canvas->Destroy();
    for (Node* root : hidden) root->SetActive(true);
    driver.Frame();
    return Figures::Median(ms);
}

int ScrewsOf(const Json& level) { return static_cast<int>(level.at("screws").size()); }

/// Closes the pages that open by themselves over `base` (invitations, stories, events), as a player who reads and
/// shuts them would, until none comes back.
void CloseAllBut(Driver& driver, const char* base) {
    for (int round = 0; round < kMostPagesOver; ++round) {
        driver.Wait(kPageSettleSeconds);
        const std::vector<Ref<UIBase>> shown = Pages().ShownPages();
        if (shown.size() == 1 && shown.front()->UiData->ClassName == base) return;
        for (const Ref<UIBase>& page : shown) {
            if (page->UiData->ClassName != base) Pages().CloseView(page->UiData->ClassName);
        }
    }
    throw std::runtime_error(fmt::format("pages keep opening over {}", base));
}

/// A level opens with its intro card, and may open a story page over it (a new kind of screw, the puzzle block); a
/// player reads those before turning the model, so the turning frames wait until they are gone.
void ReadTheIntro(Driver& driver) {
    const auto staged = std::make_shared<bool>(false);
    Bus().Register(EventId_Game_UIStageComplete, &driver, [staged] { *staged = true; });
    const bool introEnded = driver.WaitUntil([&] { return *staged; }, kIntroLimitSeconds);
    Bus().unRegister(EventId_Game_UIStageComplete, &driver);
    if (!introEnded) throw std::runtime_error("the level's intro did not end");
    CloseAllBut(driver, UIConfig::UIGamePage);
}

}  // namespace

Json Start(const std::string& saveDir) {
    const Stopwatch sinceLaunch;
    Driver driver = MakeDriver(saveDir);
    const auto playable = [] {
        return Pages().IsShowView(UIConfig::UIGamePage) && !Pages().IsShowView(UIConfig::UILoadingPage) &&
               !Pages().IsShowView(UIConfig::UILoadingScenePage) && GlobalConfig::LoadComplete;
    };
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    Clock::time_point due = Clock::now();
    while (!playable()) {
        if (sinceLaunch.Ms() > kStartLimitSeconds * 1000) throw std::runtime_error("level 1 did not become playable");
        driver.Frame();
        driver.Screen().DrawAndFinish();
        due = std::max(due + frame, Clock::now());
        std::this_thread::sleep_until(due);
    }
    return {{"start_s", sinceLaunch.Ms() / 1000}, {"peak_mb", Figures::PeakResidentMb()}};
}

Json Levels(const std::string& saveDir) {
    Driver driver = MakeDriver(saveDir);
    Prefs::SetString("PlayerSaveData0", WriteJson(Json{{"level", kFirstLoadedLevel}}));
    WaitForStart(driver);
    CloseInvitations(driver);
    const double floorMs = FloorMs(driver);

    // Every level after the tutorial's, over and over, watching the memory.
    const int levels = static_cast<int>(GlobalConfig::LevelCfgs.size());
    int largest = kFirstLoadedLevel, mostScrews = 0;
    double residentAtFirst = 0, residentAtLast = 0;
    for (int load = 1; load <= kLevelLoads; ++load) {
        const int level = kFirstLoadedLevel + (load - 1) % (levels - kFirstLoadedLevel + 1);
        const Json shown = driver.Execute(fmt::format("level {}", level));
        if (shown["ok"] != true) throw std::runtime_error(fmt::format("level {}: {}", level, shown["error"].dump()));
        if (ScrewsOf(shown) > mostScrews) std::tie(largest, mostScrews) = std::pair(level, ScrewsOf(shown));
        if (load == kFirstGrowthLoad) residentAtFirst = Figures::ResidentMb();
        if (load == kLevelLoads) residentAtLast = Figures::ResidentMb();
    }

    std::vector<double> loads;
    for (int repeat = 0; repeat < kLoadRepeats; ++repeat) {
        const Stopwatch watch;
        driver.Execute(fmt::format("level {}", largest));
        loads.push_back(watch.Ms());
    }

    ReadTheIntro(driver);

    // Turning: a slow drag across the model and back, a frame at a time.
    const Vec2 middle{375, 700};
    constexpr float kSwing = 300;
    Input::Press(kFinger, middle);
    const FrameFigures turning = MeasureFrames(driver, kMeasuredFrames, [&](int frame) {
        const float phase = static_cast<float>(frame) / kMeasuredFrames * 2 * glm::pi<float>();
        Input::Move(kFinger, middle + Vec2(std::sin(phase) * kSwing, 0));
    });
    Input::Release(kFinger, middle);
    driver.Wait(1);

    std::vector<double> steps;
    driver.onStep = [&](double ms) { steps.push_back(ms); };
    const Json played = driver.Execute("play");
    driver.onStep = nullptr;

    return {{"floor_ms", floorMs},
            {"largest_level", largest},
            {"largest_screws", mostScrews},
            {"level_load_ms", Figures::Median(loads)},
            {"level_frame_ms", Figures::Median(turning.ms)},
            {"update_p99_ms", Figures::Percentile(steps, 0.99)},
            {"bot", played.value("result", played.value("error", Json("?")))},
            {"bot_frames", steps.size()},
            {"draws", turning.draws},
            {"rss_growth_mb", residentAtLast - residentAtFirst},
            {"peak_mb", Figures::PeakResidentMb()}};
}

Json Home(const std::string& saveDir) {
    Driver driver = MakeDriver(saveDir);
    Json houses = Json::array();
    for (const auto& [group, lastStep] : std::vector<std::pair<int, int>>{{1, 7}, {2, 7}, {3, 6}, {4, 7}, {5, 7}}) {
        houses.push_back({{"Group", group}, {"BuildId", lastStep}, {"isComplete", 1}, {"isGetReward", 1}});
    }
    Prefs::SetString("PlayerSaveData0", WriteJson(Json{{"level", kHomeLevel}}));
    Prefs::SetString("BuildHomeData0", WriteJson(Json{{"_buildHomeDataProesses", houses}}));
    WaitForStart(driver);
    if (!driver.WaitUntil([] { return Pages().IsShowView(UIConfig::UIHomePage); })) {
        throw std::runtime_error("the home page did not open");
    }
    CloseAllBut(driver, UIConfig::UIHomePage);
    const FrameFigures home = MeasureFrames(driver, kMeasuredFrames);
    return {{"home_frame_ms", Figures::Median(home.ms)}, {"draws", home.draws}, {"peak_mb", Figures::PeakResidentMb()}};
}

}  // namespace Phases
