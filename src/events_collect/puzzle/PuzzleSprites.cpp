/*
 * Asks for the sprite of each held piece and enables its image when that sprite arrives, so the
 * places fill in whatever order the loads end.
 */
#include "events_collect/puzzle/PuzzleSprites.h"

#include "events_collect/puzzle/PuzzleController.h"

void ShowHeldPieces(const Game_PuzzleCfg& cfg, const std::vector<Ref<Image>>& images, int leaveOut) {
    for (const int id : PuzzleController::instance().GetCollectedPuzzles(cfg)) {
        // Ids start at 1: with nine images, 0 and 10 are passed over.
        if (id == leaveOut || id < 1 || static_cast<size_t>(id) > images.size()) continue;
        PuzzleController::GetPuzzleImage(cfg, id, [image = images[static_cast<size_t>(id - 1)]](const auto& sprite) {
            if (!image) return;
            image->sprite = sprite;
            image->SetEnabled(true);
        });
    }
}
