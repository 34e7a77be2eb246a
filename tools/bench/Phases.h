#pragma once

#include <string>

#include "engine/core/Json.h"

/// The parts of the benchmark. Each runs the whole game on a save of its own in the folder given, drawing offscreen
/// at 540 × 960, and answers its figures; each is meant for a process of its own, as a game has one display.
namespace Phases {

/// From launch to a playable level 1 on a fresh save, paced at 60 frames a second and drawing every frame.
Json Start(const std::string& saveDir);
/// The floor, the level loads and their memory, and the largest level: loading, turning, and played by the bot.
Json Levels(const std::string& saveDir);
/// The home page with its buttons in front of a finished house.
Json Home(const std::string& saveDir);

}  // namespace Phases
