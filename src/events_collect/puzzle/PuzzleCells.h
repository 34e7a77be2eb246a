#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/saves/PrizeRecords.h"
#include "foundation/tables/PrizeRows.h"
#include "ui/controls/AButton.h"
#include "ui/controls/AItemList.h"

/// One group of the collection page.
struct PuzzleScrollItemData {
    int GroupId = 0;
    std::vector<Checked<Game_PuzzleCfg>> PuzzleList;  ///< in file order
};

/// One picture of a group: its frame with the pieces held, or the finished picture, and a badge while its reward
/// waits. A tap opens the picture page.
class PuzzleItem : public ASceneComponent {
public:
    void SetData(const Checked<Game_PuzzleCfg>& row);
    void Init();
    void OnclickRewardBtn();

private:
    Checked<Game_PuzzleCfg> cfg;
    Puzzle* puzzle = nullptr;
    bool isInit = false;
    std::vector<Ref<Image>> PuzzleImages;  ///< piece n in image n - 1
    Ref<Image> PuzzleImageBg;
    Ref<AButton> RewardBtn;
    Ref<Node> RewardBtnredPoint;
};

/// A group of the collection page: its title, how many of its six pictures are finished, the pictures, and the
/// avatar that finishing them all pays.
class PuzzleGroupSVItem : public AItemRenderer<PuzzleScrollItemData> {
public:
    void InitEvent() override;
    void DataChange() override { SetData(Data()); }
    void SetData(const PuzzleScrollItemData& data);
    void RefreshRewardBtn();
    void OnclickRewardBtn();

private:
    PuzzleGroup* puzzleGroup = nullptr;
    Checked<Game_PuzzleRewardCfg> reward;
    Ref<Image> itemSkin;
    Ref<Node> skinRedPoint, hasCollect, Skinkuang;
    Ref<Label> ItemTitleText, progressNumberText;
    std::vector<Ref<PuzzleItem>> pictures;
};
