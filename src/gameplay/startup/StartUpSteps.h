#pragma once

#include <memory>
#include <optional>
#include <string>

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

/// An asset fetched ahead of its first use, so that the first screen opens at once. It lets go of it when done.
class Prefetch {
public:
    explicit Prefetch(std::string key);
    /// Waits until the fetch has ended, logs how it went, and lets go of the asset.
    Task Finish(std::string logLine);

private:
    std::string key;
    std::shared_ptr<std::optional<bool>> loaded = std::make_shared<std::optional<bool>>();
};

}  // namespace StartUpSteps
