// The two draws of a piece, and what finishing a picture or a group sets off.
#include "engine/core/Random.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "foundation/core/Logging.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/tables/ConfigData.h"
#include "platform/analytics/GameTrackEvent.h"

namespace {

/// Places in the settings: the base weight of a picture, and what each piece it holds adds.
constexpr size_t kBaseWeight = 1, kWeightPerPiece = 2;

// The pointers lead into `picture.Pieces` itself, so that a mark set through one of them changes
// the saved record. They hold only as long as that vector is not resized.
std::vector<PuzzlePiece*> MissingPieces(Puzzle& picture) {
    std::vector<PuzzlePiece*> missing;
    for (PuzzlePiece& piece : picture.Pieces) {
        if (!piece.IsCollected) missing.push_back(&piece);
    }
    return missing;
}

// Counts the marks at the moment of the call, so a picture's weight grows with the pieces already
// held.
int CollectedPieces(const Puzzle& picture) {
    return static_cast<int>(std::ranges::count_if(picture.Pieces, &PuzzlePiece::IsCollected));
}

/// The first row of that id in file order.
Checked<Game_PuzzleCfg> RowOf(const Puzzle& picture) {
    const auto& rows = ConfigData::game_puzzle->GetAllNoSort();
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->id == picture.Id; });
    return found != rows.end() ? *found : nullptr;
}

}  // namespace

// Draws a picture by weight, then lets CollectOneOf pick the piece. A picture weighs the base plus
// the step for each piece held: with a base of 10 and a step of 5, one with three pieces weighs 25
// and an untouched one 10, so the first comes up in 25 draws of 35.
std::optional<PuzzlePieceWithConfig> PuzzleController::CollectRandomPuzzlePiece() {
    const std::vector<int>& settings = GlobalConfig::PuzzleConfig();
    const int base = settings.at(kBaseWeight), step = settings.at(kWeightPerPiece);
    std::vector<std::pair<Puzzle*, float>> candidates;
    float total = 0;
    for (auto& [key, group] : PuzzleData().PuzzleGroups) {
        for (Puzzle& picture : group.Puzzles) {
            // A picture with nothing left to give must stay out of the total, or a draw could land
            // on it and bring no piece.
            if (picture.IsCollected || MissingPieces(picture).empty()) continue;
            const auto weight = static_cast<float>(base + step * CollectedPieces(picture));
            candidates.emplace_back(&picture, weight);
            total += weight;
        }
    }
    if (candidates.empty()) return std::nullopt;
    const float r = Random::Range(0.0f, total);
    float sum = 0;
    for (const auto& [picture, weight] : candidates) {
        sum += weight;
        // The first running sum to reach r wins. With weights 10 and 25 and r at 12, the sum 10
        // falls short and 35 takes the second picture.
        if (r <= sum) return CollectOneOf(*picture);
    }
    return std::nullopt;
}

std::optional<PuzzlePieceWithConfig> PuzzleController::CollectRandomPieceFromCurrentPuzzle(Puzzle* currentPuzzle) {
    if (!currentPuzzle || currentPuzzle->IsCollected) return std::nullopt;
    return CollectOneOf(*currentPuzzle);
}

std::optional<PuzzlePieceWithConfig> PuzzleController::CollectOneOf(Puzzle& puzzle) {
    const std::vector<PuzzlePiece*> missing = MissingPieces(puzzle);
    if (missing.empty()) return std::nullopt;
    PuzzlePiece& piece = *missing[static_cast<size_t>(Random::Range(0, static_cast<int>(missing.size())))];
    // Marked before Completion is called, since that tests the marks of all the pieces and then
    // writes the record.
    piece.IsCollected = true;
    LogManager::LogWarning("拼图块已收集: " + std::to_string(piece.Id));
    Completion(puzzle);
    return PuzzlePieceWithConfig{piece, RowOf(puzzle)};
}

// Runs after each drawn piece and saves even when nothing was finished, because CollectOneOf does
// no saving of its own.
void PuzzleController::Completion(Puzzle& puzzle) {
    ::PuzzleData& record = PuzzleData();
    if (std::ranges::all_of(puzzle.Pieces, &PuzzlePiece::IsCollected)) {
        // Set before the group is tested below, which asks for this same mark on each of its
        // pictures.
        puzzle.IsCollected = true;
        GameTrackEvent::TrackEvent("Puzzle_pic_complete", {{"pic_number", record.CountCompletedPuzzles()}});
        LogManager::Log("拼图已全部收集: " + std::to_string(puzzle.Id));
        const auto holder = std::ranges::find_if(record.PuzzleGroups, [&](const auto& entry) {
            return std::ranges::count(entry.second.Puzzles, puzzle.Id, &Puzzle::Id) > 0;
        });
        if (holder != record.PuzzleGroups.end() && std::ranges::all_of(holder->second.Puzzles, &Puzzle::IsCollected)) {
            holder->second.IsCollected = true;
            GameTrackEvent::TrackEvent("Puzzle_group_complete",
                                       {{"group_number", record.CountCompletedPuzzleGroups()}});
            LogManager::Log("拼图组已全部收集: " + std::to_string(holder->second.Id));
        }
    }
    record.SaveData();
}
