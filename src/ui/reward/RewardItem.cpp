/*
 * Fills one reward slot and brings its content home. Init puts the content at its place and loads
 * the icon asynchronously; the page then moves and shrinks the content, and either flies it in or
 * sets it down at once.
 */
#include "ui/reward/RewardItem.h"

#include "engine/tween/Tweens.h"
#include "foundation/inventory/ItemController.h"

REGISTER_COMPONENT(RewardItem);

void ShowItemIcon(const Ref<Image>& image, ItemKey item, bool isBig) {
    // What showed before must not stand in for an item that has no icon.
    image->sprite = nullptr;
    // The image may be destroyed before the icon arrives, so it is tested then and not now.
    const auto show = [image](std::shared_ptr<Sprite> sprite) {
        if (image) image->sprite = std::move(sprite);
    };
    ItemController::LoadItemIcon(item, show, isBig);
}

void RewardItem::Init(const RewardInfo& info) {
    icon->sprite = nullptr;
    ItemController::LoadItemIcon(info.id, WhileAlive([this](std::shared_ptr<Sprite> sprite) {
                                     icon->sprite = std::move(sprite);
                                     // Must follow the sprite, from which the size is taken.
                                     icon->SetNativeSize();
                                 }),
                                 true);
    numText->node->SetActive(true);
    numText->SetText(ItemController::GetItemCountDesc(info.id, info.count));
    content->SetLocalPosition(Vec3(0));
    particl->SetActive(false);
}

void RewardItem::PlayContentAnim(float time) {
    // Ends a flight still under way, which would pull the content along a second path.
    Tweens::Kill(content);
    Tweens::LocalMove(content, Vec3(0), time);
    Tweens::Scale(content, 1, time).OnComplete([this] { particl->SetActive(true); });
}

// Sets the final position and scale without showing `particl`, which belongs to a landing.
void RewardItem::PlayContentAnimImmediate() {
    Tweens::Kill(content);
    content->SetLocalPosition(Vec3(0));
    content->SetLocalScale(1);
}

// A slot that is hidden in flight must not show its landing effect later.
void RewardItem::OnDisable() { Tweens::Kill(content); }
