/*
 * Hooks lambdas onto the signals of lower controllers so that their events reach the features.
 * Each lambda looks up its target instance when the signal fires, not while wiring.
 */
#include "app/Wiring.h"

#include "events_collect/weekly/WeeklyTaskController.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/inventory/ItemController.h"
#include "gameplay/progress/LevelController.h"
#include "home/decoration/BuildHomeController.h"
#include "platform/analytics/GameTrackEvent.h"
#include "platform/sdk/OrvaneSDK.h"
#include "shop/deposit/DepositController.h"

namespace {

/// What the weekly tasks count, from the floors and features that cannot reach them.
void WireWeeklyTasks() {
    // The lambdas capture nothing and belong to no listening object, so each signal's source is
    // passed as the handler's owner.
    ItemController& items = ItemController::instance();
    items.onTaskItemUsed.Add(
        &items, [](int num, int id) { WeeklyTaskController::instance().AddTask(WeeklyTaskType::UseItem, num, id); });
    OrvaneSDK& sdk = OrvaneSDK::instance();
    // The signal carries no data, so each earned reward counts as 1, with item id 0.
    sdk.onRewardEarned.Add(&sdk, [] { WeeklyTaskController::instance().AddTask(WeeklyTaskType::AD, 1, 0); });
    BuildHomeController& home = BuildHomeController::instance();
    home.onAddTask.Add(&home, [](WeeklyTaskType type, int num, int itemId) {
        WeeklyTaskController::instance().AddTask(type, num, itemId);
    });
}

}  // namespace

void WireFloors() {
    // A single slot that is assigned, not a signal that is added to: a later assignment would
    // replace this function.
    GameTrackEvent::realLevelId = [] { return LevelController::instance().GetRealid(); };
    ItemController& items = ItemController::instance();
    items.onTrack.Add(&items, [](const std::string& name, const Json& properties) {
        // Events without properties arrive as a null Json and take the overload with the name
        // alone.
        properties.is_null() ? GameTrackEvent::TrackEvent(name) : GameTrackEvent::TrackEvent(name, properties);
    });
    items.onAvatarAdded.Add(&items, [](int skinId) { SkinController::instance().SetUnlock(skinId); });
    items.onPiggyCoinsAdded.Add(&items, [](int coins) { DepositController::instance().OnCoinsAdded(coins); });
    WireWeeklyTasks();
}
