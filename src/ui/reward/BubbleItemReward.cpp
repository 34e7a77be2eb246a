/*
 * Fills a bubble with one row per reward, places it, shifts it into the screen and pops it up.
 * Rows are pooled between calls, and `canTouch` stays false until the pop has ended, so the press
 * that opened the bubble does not close it at once.
 */
#include "ui/reward/BubbleItemReward.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "foundation/inventory/ItemController.h"
#include "ui/reward/RewardItem.h"

REGISTER_COMPONENT(BubbleItemReward);

void BubbleItemReward::Play(const std::vector<RewardInfo>& rewardInfo, Vec3 pos) {
    if (rewardInfo.empty()) return;
    while (pool.size() < rewardInfo.size()) pool.push_back(Instantiate(rowTemplate, content));
    // With five pooled rows and three rewards, rows 0 to 2 are filled and rows 3 and 4 hidden.
    for (size_t i = 0; i < pool.size(); ++i) {
        pool[i]->SetActive(i < rewardInfo.size());
        if (i >= rewardInfo.size()) continue;
        ShowItemIcon(pool[i]->Get<Image>("Icon"), rewardInfo[i].id);
        pool[i]->Get<Label>("Num")->SetText(ItemController::GetItemCountDesc(rewardInfo[i].id, rewardInfo[i].count));
    }
    node->SetPosition(pos);
    node->SetActive(true);
    // An earlier pop must end before the measuring below, or it would go on changing the scale.
    Tweens::Kill(node);
    KeepOnScreen();
    node->SetLocalScale(0);
    canTouch = false;
    Tweens::Scale(node, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { canTouch = true; });
}

void BubbleItemReward::KeepOnScreen() {
    // Measured at full size and with the last call's shift undone; Play shrinks the bubble to 0
    // only afterwards.
    node->SetLocalScale(1);
    content->SetAnchoredPosition({0, content->AnchoredPosition().y});
    Canvas::LayOut(*node);
    const Rect box = Canvas::ScreenRect(*content);
    // On a screen 1080 wide, a box from -40 to 500 gives a shift of 40, and one from 700 to 1100
    // gives -20.
    const float shift = std::max(-box.min.x, 0.0f) - std::max(box.max.x - Screen::Width(), 0.0f);
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(shift, 0));
}

void BubbleItemReward::OnUpdate() {
    if (canTouch && Input::PointerPressed()) Close();
}

void BubbleItemReward::OnDisable() { Tweens::Complete(node); }
