#pragma once

#include "engine/canvas/Image.h"
#include "events_pass/skins/SkinTypes.h"
#include "foundation/tables/SocialRows.h"
#include "ui/controls/AButton.h"
#include "ui/controls/CellScroller.h"
#include "ui/pages/ASceneComponent.h"

/// One avatar of the avatar page: its picture, in colour once unlocked and as a dark silhouette before, and a mark
/// on the worn one. A tap wears it, or tells a locked one's way to unlock.
class SkinItemChild : public ASceneComponent {
public:
    Ref<Image> icon;
    Ref<Node> dressObj;
    Ref<AButton> btn;
    FIELDS(icon, dressObj, btn)

    void Init(int id);
    int Id() const { return cfg ? cfg->id : 0; }

protected:
    void InitEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshDress();
    void OnClick();

    Checked<Game_SkinCfg> cfg;
    bool isUnlock = false;
};

/// A row of three avatars; the slots past the last avatar hide.
class SkinItem : public ASceneComponent {
public:
    void UpdateContent(const SkinItemData& row);

private:
    std::vector<Ref<SkinItemChild>> childs;
};

/// The avatar page's list, three avatars a row, with views only for the rows in sight.
class SkinScroller : public CellScroller<SkinItemData, SkinContext, SkinItem> {};

/// Every avatar in id order, the unlocked ones first, three to a row.
std::vector<SkinItemData> SkinRows();
