#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/inventory/Items.h"

/// One reward: its icon and its count, on a part that can fly in.
class RewardItem : public Component {
public:
    Ref<Image> icon;
    Ref<Label> numText;
    Ref<Node> content;
    /// Shown when it lands.
    Ref<Node> particl;

    FIELDS(icon, numText, content, particl)

    void Init(const RewardInfo& info);
    /// Flies the content home from wherever it is.
    void PlayContentAnim(float time);
    void PlayContentAnimImmediate();

protected:
    void OnDisable() override;
};

/// Shows an item's icon on an image once the atlas is there; nothing for an item without a row.
void ShowItemIcon(const Ref<Image>& image, ItemKey item, bool isBig = false);
