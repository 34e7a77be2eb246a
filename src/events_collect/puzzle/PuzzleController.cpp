#include "events_collect/puzzle/PuzzleController.h"

#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PrizeRecords.h"

bool PuzzleController::IsALLPuzzleCollected() const {
    const PuzzleData& puzzle = Saved<PuzzleData>();
    return std::ranges::all_of(puzzle.PuzzleGroups, [](const auto& entry) { return entry.second.IsCollected; });
}
