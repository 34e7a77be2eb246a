/*
 * Draws one shop row in the large gift strip and sells it. Refresh hides every child, picks the
 * panel made for the row's id, then fills in rewards, texts and the buy button. Buy checks the row
 * again before handing it to ShopController, and on success rebuilds the strip that owns the cell.
 * OnEnable repeats the checks whose answer may have changed while the cell was hidden.
 */
#include "shop/giftpack/GiftPackCarouselCell.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Template.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "shop/buttons/UIShopItem.h"
#include "shop/giftpack/GiftBottom.h"
#include "shop/purchase/ShopController.h"
#include "ui/controls/AButton.h"

REGISTER_COMPONENT(GiftPackCarouselCell);

namespace {

constexpr int kSpecial = 4001, kStarter = 4002, kRevive = 5002, kHole = 7001, kHammer = 7002, kBroom = 7003,
              kGrowth = 9001;
constexpr const char* kScene = "Reborn";

void SetText(const Ref<Node>& panel, std::string_view path, const std::string& text) {
    if (const auto label = panel->Get<Label>(path)) label->SetText(text);
}

}  // namespace

// An id outside these seven gives null, and Refresh then leaves the cell blank.
Ref<Node> GiftPackCarouselCell::PanelFor(int shopRow) const {
    switch (shopRow) {
        case kSpecial: return SpecialPack;
        case kStarter: return StarterPack;
        case kRevive: return RevivePack;
        case kHole: return AddHolePack;
        case kHammer: return BreakGlassPack;
        case kBroom: return ClearPack;
        case kGrowth: return GrowthPack;
        default: return nullptr;
    }
}

void GiftPackCarouselCell::Refresh(const GiftPackData& data) {
    item = data;
    // Cells may be refilled with another pack, so the panel of the last one must go first.
    for (const Ref<Node>& child : node->Children()) child->SetActive(false);
    currentTran = item.gameShopCfg ? PanelFor(item.gameShopCfg->id) : nullptr;
    if (!currentTran) return;
    const Game_ShopCfg& row = *item.gameShopCfg;
    currentTran->SetActive(true);
    FillRewards();
    // The revive panel also shows its first reward in a separate WNItem cell; the empty check
    // guards index 0.
    if (row.id == kRevive && !row.RewardType.empty()) {
        if (const auto cell = currentTran->Get<UIShopItem>("WNItem")) {
            cell->SetData({ConfigData::game_itemprop->GetById(row.RewardType[0]), row.RewardAmount[0]}, 0);
        }
    }
    if (row.id == kGrowth) {
        // The growth panel has two buttons, and both carry the price since either may be showing.
        SetText(currentTran, "NoquerenBtn/Number", ShopController::instance().GetFromPrice(row.id));
        ShowGrowthButtons();
    }
    // Name holds a text id in digits, which atoi turns into the number to look up.
    SetText(currentTran, "Tipstext", LanguageManager::GetLanguageTxt(std::atoi(row.Name.c_str())));
    SetText(currentTran, "querenBtn/Number", ShopController::instance().GetFromPrice(row.id));
    if (const auto button = currentTran->Get<AButton>("querenBtn")) button->SetClickCallback([this] { Buy(); });
}

void GiftPackCarouselCell::Buy() {
    if (!item.gameShopCfg) return;
    // A pack bought elsewhere since this cell was filled is not sold twice.
    if (!ShopController::instance().CheckCanBuy(*item.gameShopCfg)) {
        if (item.giftBottom) item.giftBottom->RefreshUI();
        return;
    }
    // The callback keeps its own reference to the strip, so it does not depend on `item`, which a
    // Refresh may overwrite meanwhile.
    const Ref<GiftBottom> bottom = item.giftBottom;
    ShopController::instance().Buy(
        *item.gameShopCfg,
        [bottom](const Game_ShopCfg&) {
            if (bottom) bottom->RefreshUI();
        },
        kScene);
}

void GiftPackCarouselCell::FillRewards() const {
    const Ref<Node> holder = currentTran->Find("Scroll View/Viewport/Content");
    const Ref<Node> cellTemplate = currentTran->Find("Scroll View/Viewport/Hidden/Item");
    if (!holder || !cellTemplate) return;
    // Without this, each Refresh would add its cells to those of the last.
    for (const Ref<Node>& old : holder->Children()) old->Destroy();
    const Game_ShopCfg& row = *item.gameShopCfg;
    // The two lists are read in step, so RewardAmount needs an entry for each RewardType.
    for (size_t i = 0; i < row.RewardType.size(); ++i) {
        const Ref<Node> cell = Instantiate(cellTemplate, holder);
        if (const auto shown = cell->Get<UIShopItem>()) {
            shown->SetData({ConfigData::game_itemprop->GetById(row.RewardType[i]), row.RewardAmount[i]}, 0);
        }
    }
}

void GiftPackCarouselCell::ShowGrowthButtons() const {
    // Level 29 shows the waiting button, level 30 the buying one.
    const bool open = Saved<PlayerSaveData>().level >= kGrowthPackLevel;
    if (const Ref<Node> buy = currentTran->Find("querenBtn")) buy->SetActive(open);
    if (const Ref<Node> wait = currentTran->Find("NoquerenBtn")) wait->SetActive(!open);
}

void GiftPackCarouselCell::OnEnable() {
    if (!item.gameShopCfg || !currentTran) return;
    if (item.gameShopCfg->id == kStarter && !ShopController::instance().CheckCanBuy(*item.gameShopCfg)) {
        if (item.giftBottom) item.giftBottom->RefreshUI();
    } else if (item.gameShopCfg->id == kGrowth) {
        ShowGrowthButtons();
    }
}
