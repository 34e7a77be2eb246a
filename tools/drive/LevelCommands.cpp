#include "drive/Driver.h"
#include "drive/LevelSight.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"

namespace {

using Arguments = Driver::Arguments;

constexpr double kLoadSeconds = 10, kLandSeconds = 5;

using LevelSight::Level;
using LevelSight::WhereToTap;

Json Describe() {
    LevelManager& level = Level();
    Json boxes = Json::array(), spare = Json::array(), screws = Json::array();
    for (const Ref<MatchObj>& box : level.matchObjs) boxes.push_back(box ? static_cast<int>(box->ColorType()) : 0);
    for (const Ref<NailObj>& nail : level.spareObj->NailObjs()) {
        spare.push_back(nail ? static_cast<int>(nail->ColorType) : 0);
    }
    const std::vector<Ref<NailObj>> nails = LevelStage::AllNails();
    for (size_t i = 0; i < nails.size(); ++i) {
        const Ref<NailObj>& nail = nails[i];
        if (!nail || nail->State() != NailObjState::None) continue;
        screws.push_back({{"id", i + 1},
                          {"colour", static_cast<int>(nail->ColorType)},
                          {"shape", EnumName(nail->ShapeType)},
                          {"kind", EnumName(nail->nailType)},
                          {"free", nail->CanSelect() && !nail->RaySphere(false)}});
    }
    return {{"boxes", boxes}, {"spare", spare}, {"screws", screws}};
}

/// With a number, moves to that level as the game itself does, so that the title, the HUD, the props and the tutorial
/// all hear of it: from a level in play as the win page's "next" does, from elsewhere as the start of play does.
Json LevelCommand(Driver& driver, Arguments& arguments) {
    const std::string number = arguments.Rest();
    if (number.empty()) return Describe();
    // Straight after launch the game is still loading its tables; a level asked for then waits for it.
    const bool started = driver.WaitUntil(
        [] {
            return GameManager::instance && GameManager::instance->HasStarted() &&
                   !Pages().IsShowView(UIConfig::UILoadingPage);
        },
        kLoadSeconds);
    if (!started) throw std::runtime_error("the game did not start");
    Saved<PlayerSaveData>().level = std::stoi(number);
    // Shared, since a frame that fails leaves the listener behind.
    const auto loaded = std::make_shared<bool>(false);
    Bus().Register(EventId_Game_LevelLoaded, &driver, [loaded] { *loaded = true; });
    Bus().Publish(Pages().IsShowView(UIConfig::UIGamePage) ? EventId_Game_LevelNext : EventId_Game_LevelStart);
    const bool ready = driver.WaitUntil(
        [&] { return *loaded && LevelManager::instance && !Level().IsLoading() && !Level().isPause; }, kLoadSeconds);
    Bus().unRegister(EventId_Game_LevelLoaded, &driver);
    if (!ready) throw std::runtime_error("the level did not load");
    return Describe();
}

Json Pull(Driver& driver, Arguments& arguments) {
    const auto id = static_cast<size_t>(arguments.Number());
    const std::vector<Ref<NailObj>> nails = LevelStage::AllNails();
    if (id < 1 || id > nails.size() || !nails[id - 1] || nails[id - 1]->State() != NailObjState::None) {
        throw std::runtime_error("there is no such screw on the model");
    }
    const Ref<NailObj> nail = nails[id - 1];
    std::optional<Vec2> at;
    for (int turn = 0; !(at = WhereToTap(nail)); ++turn) {
        if (turn >= LevelSight::TurnsInALook()) throw std::runtime_error("the screw cannot be reached");
        LevelSight::Turn(driver, turn);
    }
    driver.Click(*at);
    if (!driver.WaitUntil([&] { return !nail || nail->State() != NailObjState::None; }, 0.5)) {
        throw std::runtime_error("the screw did not come out");
    }
    if (!driver.WaitUntil([] { return !LevelManager::IsNailMoving(); }, kLandSeconds)) {
        throw std::runtime_error("the screw did not land");
    }
    return Describe();
}

[[maybe_unused]] const bool kDefined = Driver::Define({{"level", LevelCommand}, {"pull", Pull}});

}  // namespace
