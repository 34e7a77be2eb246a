#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/saves/PrizeRecords.h"
#include "foundation/tables/PrizeRows.h"
#include "ui/pages/UIBase.h"

/// The picture that the picture page shows, set by whoever opens it.
struct UIPuzzleRewardPanelUIData {
    static inline Puzzle* puzzle = nullptr;
    static inline Checked<Game_PuzzleCfg> GamePuzzleCfg;
};

/// One picture of the collection: the pieces held, or the finished picture, what finishing it pays, and the claim.
class UIPuzzleRewardPanel : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    void Close() override;

    void ReshBtn();
    void OnclickCButton();
    /// A reward cell: a spare one from the pool, else a new copy under the reward row.
    Ref<Node> GetFromPoolOrInit();

private:
    Ref<Image> puzzleBgImage, puzzleFImage;
    std::vector<Ref<Image>> PuzzleImages;
    Ref<Node> CButton, YButton, BButton, RewardContent, rewardItem, pool;
    Ref<Label> TiteText;
    std::vector<Ref<Node>> gouzis;
};
