#pragma once

#include "engine/canvas/Image.h"
#include "foundation/tables/PrizeRows.h"

/// Fills the images of a picture's places, piece n in image n - 1, with the pieces held: each is enabled once its
/// sprite has loaded. The piece `leaveOut` is left as it is.
void ShowHeldPieces(const Game_PuzzleCfg& cfg, const std::vector<Ref<Image>>& images, int leaveOut = 0);
