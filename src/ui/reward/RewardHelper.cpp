/*
 * Adds rewards to the inventory and opens the reward page for them, as two separate steps that
 * OnReward joins. Direct displays go to the page as soon as it is not loading. Queued ones run as
 * a chain: each display carries DequeueRewardQueue as its close callback, and that call starts the
 * next or ends the queue.
 */
#include "ui/reward/RewardHelper.h"

#include <deque>

#include "foundation/inventory/ItemController.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/UIRewardPage.h"

namespace RewardHelper {
namespace {

// Shared by the two queue functions. The flag is true from the first queued call until a close
// finds the queue empty.
struct State {
    std::deque<UIRewardPageVo> rewardQueue;
    bool rewardQueueFlag = false;
    int rewardQueueShopCfgId = 0;
};

// Takes the data by value, so it lives in the coroutine through the waits.
Task Show(UIRewardPageVo vo, bool waitForFreePage) {
    if (waitForFreePage) co_await Pages().UntilClosed(UIConfig::UIRewardPage);
    // A push during the page's first load would be dropped, and its close callback with it.
    co_await Until([] { return !Pages().IsLoading(UIConfig::UIRewardPage); });
    Pages().PushView(UIConfig::UIRewardPage, std::move(vo));
}

}  // namespace

void OnReward(const Rewards& infos, int boxId, const std::string& scene) {
    OnReward(infos, nullptr, nullptr, boxId, scene);
}

void OnReward(const Rewards& infos, Action openCB, Action closeCB, int boxId, const std::string& scene) {
    // Granted before anything is shown, so the items are there however the display ends.
    OnRewardSaveData(infos, scene);
    OnRewardShowView(infos, std::move(openCB), std::move(closeCB), boxId);
}

void OnRewardSaveData(const Rewards& infos, const std::string& scene, const std::string& path) {
    for (const RewardInfo& info : infos) ItemController::instance().AddItem(info.id, info.count, scene, path);
}

void OnRewardShowView(const Rewards& infos, Action openCB, Action closeCB, int boxId) {
    Tasks::Start(nullptr, Show({infos, boxId, std::move(openCB), std::move(closeCB)}, false));
}

void AddOnRewardQueue(const Rewards& infos, int shopCfgId, int boxId, const std::string& /*scene*/) {
    State& state = Immortal<State>();
    state.rewardQueueShopCfgId = shopCfgId;
    // Of three calls A, B and C in a row, A finds the flag false and is shown at once, while B and
    // C wait. Closing A shows B, closing B shows C, and closing C ends the queue.
    if (!std::exchange(state.rewardQueueFlag, true)) return OnRewardShowView(infos, nullptr, DequeueRewardQueue, boxId);
    state.rewardQueue.push_back({infos, boxId, nullptr, DequeueRewardQueue});
}

void DequeueRewardQueue() {
    State& state = Immortal<State>();
    if (state.rewardQueue.empty()) {
        // Cleared before the event goes out, so a listener that queues a new reward starts a fresh
        // chain instead of waiting for a close that never comes.
        state.rewardQueueFlag = false;
        return Bus().Publish(EventId_Reward_DequeueRewardQueueEnd, std::exchange(state.rewardQueueShopCfgId, 0));
    }
    UIRewardPageVo next = std::move(state.rewardQueue.front());
    state.rewardQueue.pop_front();
    // When a direct display has just replaced the queued one, the queue lets the player see that first.
    Tasks::Start(nullptr, Show(std::move(next), true));
}

}  // namespace RewardHelper
