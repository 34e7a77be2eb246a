/*
 * Runs the start-up sequence as one coroutine, reporting its share of progress along the way. Save
 * data and tables come first, since the remote settings, the level lookup and the controllers
 * build on them. Two assets are requested early and waited for late, with the services and
 * controllers set up in between. The last step opens either a level or the home, depending on what
 * the player has unlocked.
 */
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "events_collect/weekly/WeeklyTaskController.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "gameplay/startup/StartUpSteps.h"
#include "home/decoration/BuildHomeController.h"
#include "platform/analytics/GameTrackEvent.h"
#include "platform/sdk/AdManager.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/pages/UIManager.h"

namespace {

// The float parameter matters: the listener reads the payload as a float, so a call with a plain 1
// must be converted here.
void Progress(float share) { Bus().Publish(EventId_Loading_SetProgress, share); }

// Turns a function that reports through a callback into something to wait for. The flag is shared
// with the callback, so it stays valid whenever the call comes, and a call made at once is noticed
// too. If none comes, the wait does not end.
Task UntilCalledBack(void (*start)(Action)) {
    const auto done = std::make_shared<bool>();
    start([done] { *done = true; });
    co_await Until([done] { return *done; });
}

}  // namespace

Task GameManager::InitGameIEn() {
    LogManager::Log("游戏初始化");
    Progress(0.1f);
    DataSaveManager::instance().LoadData();
    Progress(0.2f);
    co_await UntilCalledBack(ConfigData::Step1);
    Progress(0.3f);
    co_await BMSConfigData::RequestBMS();
    Progress(0.4f);
    ReceiveBMS();
    Progress(0.41f);
    if (BMSConfig::data.IsWhiteScree == 1 && GlobalConfig::AppVersion == "9.9.9") co_return Scene::Load("White");

    co_await StartUpSteps::FetchServerTime();
    Progress(0.45f);

    LevelController& levels = LevelController::instance();
    std::optional<StartUpSteps::Prefetch> levelModel;
    // Past the end of the list, in the replay rounds, no level is fetched ahead and the 0.8 step
    // is left out.
    if (levels.LevelId() <= std::ssize(GlobalConfig::LevelCfgs)) {
        if (const auto row = GlobalConfig::GetLevelCfg(levels.LevelId())) {
            levelModel.emplace(ResLoader::TemplateKey(row->template_path));
        }
    }
    StartUpSteps::Prefetch gamePage(ResLoader::TemplateKey("UI/Game/UIGamePage"));
    Application::Get().targetFrameRate = 60;
    OrvaneSDK::instance().Init();
    Progress(0.5f);
    co_await Seconds(0.2f);
    AdManager::instance().Init();
    GameTrackEvent::Init();
    Progress(0.6f);
    // Must precede OpenFirstScreen, whose level start needs the handlers registered here.
    InitController();
    Pages().Init(uiRoot);
    Progress(0.7f);
    if (levelModel) {
        co_await levelModel->Finish("预加载关卡状态：");
        Progress(0.8f);
    }
    co_await UntilCalledBack(ResLoader::LoadBoxMaterial);
    co_await gamePage.Finish("预加载UI状态：");
    Progress(0.9f);

    StartUpSteps::CopyConstants();
    StartUpSteps::NoteLaunch();
    WeeklyTaskController::instance().SetTask(WeeklyTaskType::Login, Saved<PlayerSaveData>().continuous_login_day, 0);
    co_await OpenFirstScreen();
    started = true;
}

void GameManager::ReceiveBMS() {
    // The loading page reads this flag when it finishes, to decide whether to open the debug page
    // as well.
    GlobalConfig::isGM = BMSConfig::data.GM == 1;
    GlobalConfig::isLog = BMSConfig::data.TLS == 1;
    Log::SetEnabled(GlobalConfig::isLog);
    if (reporter) reporter->SetActive(GlobalConfig::isLog);
    StartUpSteps::OrderLevels();
}

// A player who has not reached the houses yet goes straight into a level, whose game page ends the loading. Everyone
// else meets the home with its house already standing: the loading screen lifts only once the house has loaded.
Task GameManager::OpenFirstScreen() {
    if (!IsSystemUnlock(SystemUnlockType::Build)) {
        Bus().Publish(EventId_Game_LevelStart);
        Progress(0.9f);
        co_return;
    }
    BuildHomeController::instance().ShowHome();
    co_await Until([] { return BuildHomeController::instance().LoadFinish(); });
    // The home page is opened before the final report, because that report makes the loading page
    // disappear 0.2 s later.
    Pages().PushView(UIConfig::UIHomePage);
    Progress(1);
}
