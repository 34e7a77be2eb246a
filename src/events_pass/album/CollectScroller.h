#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "events_pass/album/CollectTypes.h"
#include "foundation/tables/GeneralRows.h"
#include "ui/controls/CellScroller.h"
#include "ui/pages/ASceneComponent.h"

/// One picture of the album: the level's picture and name, in full colour with its stars once won, a dark
/// silhouette before. `Id` is -1 for a slot without a level.
class CollectItemChild : public ASceneComponent {
public:
    Ref<Image> icon;
    Ref<Label> text;
    std::vector<Ref<Node>> stars;
    FIELDS(icon, text, stars)

    int Id = -1;
    void Init(int id);
    void UpdateUI();
    bool IsUnlocked() const { return isUnlock; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Checked<Game_LevelCfg> cfg;
    bool isUnlock = false;
};

/// A row of two album pictures.
class CollectItem : public ASceneComponent {
public:
    void UpdateContent(const CollectItemData& row);

private:
    std::vector<Ref<CollectItemChild>> childs;
};

/// The album's list, two pictures a row.
class CollectScroller : public CellScroller<CollectItemData, CollectContext, CollectItem> {
public:
    /// Selects and centres the row that holds the picture. The first two rows show without scrolling, so they stay
    /// at the top.
    void ShowPicture(int id);
};

/// Where the cell of a level's picture stands among the cells below `root`, or the origin, with a warning, when none
/// shows it.
Vec3 CellPosition(const Ref<Node>& root, int levelId);
