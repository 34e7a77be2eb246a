/*
 * Writes a reward's count at once and its icon when the sprite atlas has loaded.
 */
#include "shop/buttons/UIShopItem.h"

#include "foundation/assets/ResLoader.h"

REGISTER_COMPONENT(UIShopItem);

void UIShopItem::SetData(const UIShopItemData& data, float size) {
    if (!tubiao) {
        tubiao = node->Get<Image>("Item");
        number = node->Get<Label>("Number");
    }
    node->SetActive(true);
    if (number) number->SetText("x" + std::to_string(data.Number));
    if (!data.PropCfg) return;
    // The callback copies the icon path, since `data` may be gone when the atlas arrives.
    ResLoader::LoadSpriteAtlasItemProp(WhileAlive([this, icon = data.PropCfg->icon_path, size](auto atlas) {
        if (!tubiao || !atlas) return;
        tubiao->sprite = atlas->GetSprite(icon);
        if (size == 0) return tubiao->SetNativeSize();
        tubiao->node->SetSize(Vec2(size));
    }));
}
