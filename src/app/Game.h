#pragma once

#include "app/Options.h"

/// Opens the assets and the save, wires the floors together and asks for the first scene. Frames are the caller's.
/// Throws, with a line for the player, when the game cannot start.
void BootGame(const Options& options);
