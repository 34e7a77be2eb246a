#pragma once

#include <string>
#include <vector>

#include "app/Options.h"

/// One game of one level, in the process that calls it: a fresh game on a save that stands at that level, played to
/// its end by one of the driver's players, without props or revives.
namespace LevelRun {

/// What the level table says of a level before anyone plays it.
struct Level {
    int id = 0;
    std::string name;
    bool hard = false;
    int screws = 0, colours = 0;
};

enum class Player { Bot, Random };

/// Boots the game and reads its levels, in the order of play.
std::vector<Level> Survey(const Options& options);
/// "win", "full" (the bar filled) or "stuck" (the player found nothing left to tap).
std::string Play(const Options& options, int level, Player player);

}  // namespace LevelRun
