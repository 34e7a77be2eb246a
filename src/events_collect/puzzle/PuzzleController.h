#pragma once

#include <memory>
#include <optional>

#include "engine/core/Task.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "foundation/saves/PrizeRecords.h"
#include "foundation/tables/PrizeRows.h"

/// A piece just drawn, with the picture it belongs to.
struct PuzzlePieceWithConfig {
    ::PuzzlePiece PuzzlePiece;
    Checked<Game_PuzzleCfg> PuzzleConfig;
};

/// The puzzle-picture collection: pictures of nine pieces in groups of six, fed by the levels that hide a puzzle
/// block. It draws the pieces, marks pictures and groups finished, pays their rewards once, and loads their art.
class PuzzleController : public Singleton<PuzzleController> {
public:
    using SpriteCallback = std::function<void(const std::shared_ptr<Sprite>&)>;

    /// Adds to the record every group and picture of the table that it lacks, and writes it once if it did.
    void Init();

    ::PuzzleData& PuzzleData() const;
    const std::vector<Game_PuzzleCfgReader::Group>& PuzzleConfigData() const;

    /// True when every group of the record is finished, and also when the record holds none.
    bool IsALLPuzzleCollected() const;
    int GetCollectedCountByGroup(int groupId) const;
    /// In piece order; empty for a picture the record lacks.
    std::vector<int> GetCollectedPuzzles(const Game_PuzzleCfg& cfg) const;
    PuzzleGroup* GetPuzzleGroupData(int groupId) const;
    Puzzle* GetPuzzleData(const Game_PuzzleCfg& cfg) const;
    bool CheckPuzzleIsCollected(const Game_PuzzleCfg& cfg) const;
    /// Something finished waits to be claimed: the home button's badge.
    bool CheckHasReward() const;

    /// The piece that a won level with the puzzle block gives, weighted towards pictures that are further on.
    std::optional<PuzzlePieceWithConfig> CollectRandomPuzzlePiece();
    /// One more piece of the same picture, after an advertisement.
    std::optional<PuzzlePieceWithConfig> CollectRandomPieceFromCurrentPuzzle(Puzzle* currentPuzzle);

    /// Grants a finished picture's items; a picture that rewards nothing stays unclaimed.
    void GetPuzzleReward(const Game_PuzzleCfg& cfg, Puzzle& puzzle);
    /// Unlocks a finished group's avatar and marks it claimed, both saved in one go.
    void GetGroupReward(PuzzleGroup& puzzleGroup);

    /// The puzzle block's look and the piece that flies from it. Throws when the load takes longer.
    Async<std::shared_ptr<Material>> GetPuzzleMat(int timeoutInSeconds);
    Async<std::shared_ptr<Template>> GetPuzzleTemplate(int timeoutInSeconds);
    /// Sprite 0 is the empty frame, 1 to 9 the pieces, 10 the finished picture.
    static void GetPuzzleImage(const Game_PuzzleCfg& cfg, int puzzleIndex, SpriteCallback callback);
    static void GetPuzzleBgImage(const Game_PuzzleCfg& cfg, bool isFinish, SpriteCallback callback);

private:
    /// Marks the picture and then its group finished when they are, and writes the record.
    void Completion(Puzzle& puzzle);
    std::optional<PuzzlePieceWithConfig> CollectOneOf(Puzzle& puzzle);

    std::shared_ptr<Material> puzzleMat;
    std::shared_ptr<Template> puzzleTemplate;
};
