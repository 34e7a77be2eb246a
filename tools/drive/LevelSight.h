#pragma once

#include <optional>

#include "drive/Driver.h"
#include "gameplay/level/rules/LevelManager.h"

/// What the driver's level commands see of the level, as a player would: where screws show, and whether a tap there
/// would reach them.
namespace LevelSight {

/// Throws when no level is loaded.
LevelManager& Level();
/// Where the screw's head shows on the screen.
Vec2 HeadOnScreen(const NailObj& nail);
/// A point of the head, on the screen, where a tap would hit this screw rather than something in front of it: its
/// middle, or else a part of it that shows beside what covers the rest. Nothing when no part of the head shows.
std::optional<Vec2> WhereToTap(const Ref<NailObj>& nail);
/// The drags of a look all round the model, which ends where it began.
int TurnsInALook();
/// The drag of that number in the look, counted from 0; after the last, the look begins again.
void Turn(Driver& driver, int turn);

}  // namespace LevelSight
