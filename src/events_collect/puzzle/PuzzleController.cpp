/*
 * Brings the saved puzzle record in line with the picture table and answers questions about it.
 * Init adds what the record lacks; the queries then work on that record alone. The pointers they
 * return lead into it, so a change made through one is a change to the save data in memory.
 */
#include "events_collect/puzzle/PuzzleController.h"

#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"

namespace {

constexpr int kPiecesPerPicture = 9;

Puzzle NewPicture(int id) {
    Puzzle picture{.Id = id};
    // Ids run from 1 to 9, the numbers of the piece sprites.
    for (int piece = 1; piece <= kPiecesPerPicture; ++piece) picture.Pieces.push_back({.Id = piece});
    return picture;
}

}  // namespace

void PuzzleController::Init() {
    ::PuzzleData& record = PuzzleData();
    ConfigData::game_puzzle->InitData();
    bool added = false;
    // Only adds: pictures already recorded are passed over with their progress, so running it
    // again changes nothing, and rows dropped from the table stay in the record.
    for (const Checked<Game_PuzzleCfg>& row : ConfigData::game_puzzle->GetAllNoSort()) {
        if (!record.PuzzleGroups.contains(row->Group)) {
            record.PuzzleGroups[row->Group].Id = row->Group;
            added = true;
        }
        std::vector<Puzzle>& pictures = record.PuzzleGroups[row->Group].Puzzles;
        if (std::ranges::count(pictures, row->id, &Puzzle::Id) > 0) continue;
        pictures.push_back(NewPicture(row->id));
        added = true;
    }
    if (added) record.SaveData();
}

::PuzzleData& PuzzleController::PuzzleData() const { return Saved<::PuzzleData>(); }

const std::vector<Game_PuzzleCfgReader::Group>& PuzzleController::PuzzleConfigData() const {
    return ConfigData::game_puzzle->PuzzleCfgGroup;
}

bool PuzzleController::IsALLPuzzleCollected() const {
    return std::ranges::all_of(PuzzleData().PuzzleGroups, [](const auto& entry) { return entry.second.IsCollected; });
}

int PuzzleController::GetCollectedCountByGroup(int groupId) const {
    // operator[] would add an empty group for an unknown id, hence the check first.
    if (!PuzzleData().PuzzleGroups.contains(groupId)) {
        LogManager::LogWarning("PuzzleGroup不存在");
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(PuzzleData().PuzzleGroups[groupId].Puzzles, &Puzzle::IsCollected));
}

std::vector<int> PuzzleController::GetCollectedPuzzles(const Game_PuzzleCfg& cfg) const {
    if (!PuzzleData().PuzzleGroups.contains(cfg.Group)) {
        LogManager::LogWarning("PuzzleGroup不存在");
        return {};
    }
    std::vector<int> collected;
    if (const Puzzle* picture = GetPuzzleData(cfg)) {
        for (const PuzzlePiece& piece : picture->Pieces) {
            if (piece.IsCollected) collected.push_back(piece.Id);
        }
    }
    return collected;
}

PuzzleGroup* PuzzleController::GetPuzzleGroupData(int groupId) const {
    if (PuzzleData().PuzzleGroups.contains(groupId)) return &PuzzleData().PuzzleGroups[groupId];
    LogManager::LogWarning("为什么没有这个组？检查");
    return nullptr;
}

// Null for an unknown group or picture, without a warning. The pointer leads into a vector, so
// adding a picture to that group can leave it dangling.
Puzzle* PuzzleController::GetPuzzleData(const Game_PuzzleCfg& cfg) const {
    if (!PuzzleData().PuzzleGroups.contains(cfg.Group)) return nullptr;
    std::vector<Puzzle>& pictures = PuzzleData().PuzzleGroups[cfg.Group].Puzzles;
    const auto found = std::ranges::find(pictures, cfg.id, &Puzzle::Id);
    return found != pictures.end() ? &*found : nullptr;
}

bool PuzzleController::CheckPuzzleIsCollected(const Game_PuzzleCfg& cfg) const {
    if (!PuzzleData().PuzzleGroups.contains(cfg.Group)) {
        LogManager::LogWarning(fmt::format("未找到拼图组: {}", cfg.Group));
        return false;
    }
    const Puzzle* picture = GetPuzzleData(cfg);
    // The group exists here, so null means that the picture alone is lacking; it counts as not
    // collected.
    if (!picture) LogManager::LogWarning(fmt::format("未找到拼图 ID: {} 在组: {}", cfg.id, cfg.Group));
    return picture && picture->IsCollected;
}

// Groups and pictures are claimed apart: a group already claimed still counts while one of its
// finished pictures is unclaimed.
bool PuzzleController::CheckHasReward() const {
    return std::ranges::any_of(PuzzleData().PuzzleGroups, [](const auto& entry) {
        const PuzzleGroup& group = entry.second;
        return (group.IsCollected && !group.IsRewardClaimed) ||
               std::ranges::any_of(group.Puzzles, [](const Puzzle& p) { return p.IsCollected && !p.IsRewardClaimed; });
    });
}
