#pragma once

#include <optional>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "ui/pages/UIBase.h"

/// What the result panel does once it closes, set by whoever opens it.
struct UIPuzzleResultPanelUIData {
    static inline Action cb;
};

/// After a won level whose puzzle block was freed: draws the piece, flies it into its picture, and offers one more
/// piece of the same picture for an advertisement. A tap anywhere closes it once the piece has landed.
class UIPuzzleResultPanel : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    /// Closes, then runs the opener's action.
    void Close() override;

    void OnclickADBtn();
    /// The advertisement was watched: one more piece of the same picture.
    void OnclickPuzzlePieceNext();
    /// Draws the level's piece and shows it.
    void OnclickARandomPuzzlePiece();
    Task ShowPuzzleAnim(std::optional<PuzzlePieceWithConfig> p);
    void PlayEffectPuzzleAnim();

    int CollectIndex = 0;  ///< pieces shown in this opening
    int AdClick = 0;       ///< extra pieces asked for in this opening
    std::optional<PuzzlePieceWithConfig> PwC;

private:
    Task FlyToCell(int pieceId);
    /// Lets the player tap on.
    Task OfferContinue();

    Ref<Image> puzzleBgImage, puzzleFImage, tempPuzzle;
    std::vector<Ref<Image>> cells;  ///< piece n in cell n - 1
    Ref<Label> continueText, title;
    Ref<Node> ADBtn, MaskBtn, effect_PuzzleRibbon, effect_PuzzleFinish;
    TaskHandle showing;
};
