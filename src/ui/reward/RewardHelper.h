#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/inventory/Items.h"

/// Grants rewards through the inventory, and shows them coming out of a chest. `boxId` is a row of Game_RewardBoxCfg.
namespace RewardHelper {

using Rewards = std::vector<RewardInfo>;

/// Grants, then shows.
void OnReward(const Rewards& infos, int boxId, const std::string& scene);
void OnReward(const Rewards& infos, Action openCB, Action closeCB, int boxId, const std::string& scene);

/// Only grants.
void OnRewardSaveData(const Rewards& infos, const std::string& scene, const std::string& path = "Purchase");
/// Only shows. A display that another replaces counts as closed at that moment.
void OnRewardShowView(const Rewards& infos, Action openCB, Action closeCB, int boxId);

/// Only shows, after those queued before. When the last has closed, "EventId_Reward_DequeueRewardQueueEnd" carries
/// the shop row of the latest call.
void AddOnRewardQueue(const Rewards& infos, int shopCfgId, int boxId, const std::string& scene = "");
void DequeueRewardQueue();

}  // namespace RewardHelper
