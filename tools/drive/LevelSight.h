#pragma once

#include "drive/Driver.h"
#include "gameplay/level/rules/LevelManager.h"

/// What the driver's level commands see of the level, as a player would: where screws show, and whether a tap there
/// would reach them.
namespace LevelSight {

/// Throws when no level is loaded.
LevelManager& Level();
/// Where the screw's head shows on the screen.
Vec2 HeadOnScreen(const NailObj& nail);
/// The head is on the screen, and a tap there would hit this screw rather than something in front of it.
bool CanHit(const Ref<NailObj>& nail);
/// One drag of a series that looks all round the model, ending where it began. False once the series is over.
bool Turn(Driver& driver, int turn);

}  // namespace LevelSight
