#pragma once

#include <string>
#include <vector>

#include "levels/LevelRun.h"

/// How the players fared on each level, and the bands that the levels must keep to.
namespace LevelTable {

/// The runs of one level.
struct Tally {
    LevelRun::Level level;
    int runs = 0;  ///< for each player
    int botWins = 0, randomWins = 0;
    int stuck = 0;                       ///< runs of either player that ended with screws left and nothing to tap
    std::vector<std::string> stuckRuns;  ///< "seed 7, bot", so that a stuck run can be played again
    std::vector<std::string> errors;     ///< runs that did not come to an end at all
};

/// Counts one run's answer.
void Count(Tally& tally, LevelRun::Player player, int seed, const std::string& answer);
/// What is wrong with the level, each naming the band it falls outside; nothing when all is well.
std::vector<std::string> Faults(const Tally& tally);
/// One line for each level, under a heading.
std::string Print(const std::vector<Tally>& tallies);

}  // namespace LevelTable
