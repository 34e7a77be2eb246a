/*
 * Builds the starter pack's page from one shop row and plays its opening. InitEvent finds the
 * widgets, fills in rewards and prices and records where the cells rest; PlayOpen relies on those
 * positions and on the number of cells shown.
 */
#include "shop/starter/UIStarterPackPage.h"

#include "engine/tween/Tweens.h"
#include "foundation/tables/ConfigData.h"
#include "shop/purchase/ShopController.h"
#include "shop/starter/StarterPackController.h"

REGISTER_COMPONENT(UIStarterPackPage);

namespace {

constexpr float kCellDelay = 0.5f, kCellSeconds = 0.5f, kFadeSeconds = 0.5f;

}  // namespace

void UIStarterPackPage::InitEvent() {
    // Slots are numbered from 1, so index 0 is "Panel/Rewards/Slot1/Item1".
    for (size_t i = 0; i < kCells; ++i)
        items[i] = Child<UIShopItem>(fmt::format("Panel/Rewards/Slot{0}/Item{0}", i + 1));
    xiangzi1 = Child<Image>("Panel/Box/xiangzi1");
    xiangzi2 = Child<Image>("Panel/Box/xiangzi2");
    jiage1 = Child<Label>("Panel/BuyBtn/jiage1");
    jiage2 = Child<Label>("Panel/WasPrice/jiage2");
    ClockTime = Child<CountdownLabel>("Panel/Clock/ClockTime");

    ClockTime->StartCountdown(StarterPackController::instance().GetStarterPackStampEnd(), [] {});
    OnClick("Panel/closeBtn", [this] { Close(); });
    GameCfg = ConfigData::game_shop->GetById(StarterPackController::kShopId);
    const Game_ShopCfg& row = *GameCfg;
    OnClick("Panel/BuyBtn", [this] {
        // The shop keeps this action beyond the purchase, so WhileAlive stops it from closing a
        // page that is gone.
        ShopController::instance().Buy(*GameCfg, WhileAlive([this](const Game_ShopCfg&) { Close(); }), "");
    });

    if (row.RewardType.size() > kCells) {
        LogManager::LogError(fmt::format("shop row {} has more rewards than the starter pack shows", row.id));
    }
    // A row with five rewards shows its first three, and one with two hides the third cell.
    shown = std::min(row.RewardType.size(), kCells);
    for (size_t i = 0; i < kCells; ++i) {
        items[i]->node->SetActive(i < shown);
        ItemsPos[i] = items[i]->node->AnchoredPosition();
        if (i >= shown) continue;
        items[i]->SetData({ConfigData::game_itemprop->GetById(row.RewardType[i]), row.RewardAmount[i]}, 0);
    }
    const std::string price = ShopController::instance().GetFromPrice(row.id);
    jiage1->SetText(price);
    jiage2->SetText(MultiplyPriceBy2(price));
}

void UIStarterPackPage::InitView() { PlayOpen(); }

// The rewards wait on the box, and then fly out to their places as it opens.
void UIStarterPackPage::PlayOpen() {
    // Scale, position and alpha are set afresh before the tweens, so the opening can be played
    // again.
    for (size_t i = 0; i < shown; ++i) {
        const Ref<Node> cell = items[i]->node;
        cell->SetLocalScale(0);
        cell->SetAnchoredPosition(ItemsPos[i]);
        // The target is the origin of the cell's own slot. The delay equals the fade time, so the
        // cells start as the box has finished changing at 0.5 s and arrive at 1 s.
        Tweens::LocalMove(cell, Vec3(0), kCellSeconds).SetDelay(kCellDelay);
        Tweens::Scale(cell, 1, kCellSeconds).SetDelay(kCellDelay);
    }
    xiangzi1->color.a = 1;
    xiangzi2->color.a = 0;
    Tweens::Fade(xiangzi1, 0, kFadeSeconds);
    Tweens::Fade(xiangzi2, 1, kFadeSeconds);
}
