#pragma once

#include "engine/core/Task.h"

/// The longer steps of the game manager's start-up.
namespace StartUpSteps {

/// Fills GlobalConfig::LevelCfgs, in the remote order when that names every level once.
void OrderLevels();
/// Waits at most 5 s. Without an answer the game keeps to the device clock.
Task FetchServerTime();
void CopyConstants();
/// Marks the first launch, counts the login days, gives the player a number and sends the user properties.
void NoteLaunch();

}  // namespace StartUpSteps
