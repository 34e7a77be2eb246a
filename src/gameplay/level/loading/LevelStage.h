#pragma once

#include "gameplay/level/rules/LevelManager.h"

/// Puts the level manager in the scene on first use, as the level flow does when a level starts.
namespace LevelStage {

/// Calls back with the level manager once it stands in the scene.
void WithLevelManager(std::function<void(const Ref<LevelManager>&)> ready);
/// Every screw of the level's plates, in the order of the plates: each one's place in it is its number.
std::vector<Ref<NailObj>> AllNails();

}  // namespace LevelStage
