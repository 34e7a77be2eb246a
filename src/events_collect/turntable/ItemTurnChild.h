#pragma once

#include "engine/canvas/Effects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/inventory/Items.h"
#include "ui/pages/ASceneComponent.h"

/// One slot of a wheel: the prize's icon and count, greyed with its highlight on once won in this cycle.
class ItemTurnChild : public ASceneComponent {
public:
    Ref<Image> icon;
    Ref<Label> numText;

    FIELDS(icon, numText)

    void Init(int cfgId, int type, RewardInfo reward);
    void UpdateGray();
    void SetSelected(bool on);
    int Type() const { return type; }
    int CfgId() const { return cfgId; }

private:
    Ref<Node> selected;
    std::vector<Ref<GreyEffect>> greys;
    int type = 0, cfgId = 0;
};
