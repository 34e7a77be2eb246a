/*
 * Picks the gift packs that may be sold and fills a carousel with them. OfferedPacks joins the
 * gift-pack table to the shop table and asks ShopController about each row. SetData stores the
 * kind and calls the virtual RefreshUI, which each strip defines in its own way; running it again
 * drops packs that have sold out.
 */
#include "shop/giftpack/GiftBottom.h"

#include "foundation/core/Logging.h"
#include "foundation/tables/ConfigData.h"
#include "shop/giftpack/GiftPackCarouselCell.h"
#include "shop/purchase/ShopController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(GiftBottomLarge);
REGISTER_COMPONENT(GiftBottomShort);

std::vector<const Game_GiftPackCfg*> FindGiftPackByType(int type) {
    std::vector<const Game_GiftPackCfg*> rows;
    for (const auto& row : ConfigData::game_giftpack->GetAllNoSort()) {
        if (row->ShopType == type) rows.push_back(&*row);
    }
    return rows;
}

std::vector<const Game_ShopCfg*> OfferedPacks(UIGiftPackType type) {
    std::vector<const Game_GiftPackCfg*> rows = FindGiftPackByType(static_cast<int>(type));
    if (rows.empty()) LogManager::LogWarning("找不到礼包 检查");
    // Lower Priority values come first, and the stable sort keeps equal ones in table order.
    std::ranges::stable_sort(rows, {}, &Game_GiftPackCfg::Priority);
    std::vector<const Game_ShopCfg*> offered;
    for (const Game_GiftPackCfg* row : rows) {
        const auto shop = ConfigData::game_shop->GetById(row->GoodsId);
        // A gift row whose GoodsId has no shop row is left out.
        if (shop && ShopController::instance().CheckCanBuy(*shop)) offered.push_back(&*shop);
    }
    return offered;
}

void GiftBottom::InitEvent() {
    carousel = node->GetInChildren<Carousel>(true);
    LunBoContainer = node->Find("LunBoContainer");
    ShopBtn = node->Get<AButton>("ShopBtn");
    if (ShopBtn) ShopBtn->SetClickCallback([] { Pages().PushView(UIConfig::UIShopFullPage); });
}

void GiftBottom::SetData(UIGiftPackType type, const std::string& sceneText) {
    curType = type;
    scene = sceneText;
    RefreshUI();
}

void GiftBottomLarge::RefreshUI() {
    GiftBottom::RefreshUI();
    const auto packs = OfferedPacks(curType);
    if (ShopBtn) ShopBtn->node->SetActive(false);
    if (LunBoContainer) LunBoContainer->SetActive(!packs.empty());
    if (!packs.empty() && carousel) {
        // A lone pack has no neighbour to wrap round to.
        carousel->loop = packs.size() > 1;
        carousel->Setup(static_cast<int>(packs.size()), [this, &packs](int index, const Ref<Node>& cell) {
            if (const auto each = cell->Get<GiftPackCarouselCell>()) each->Refresh({packs[index], this});
        });
    }
    LogManager::LogWarning(fmt::format("[giftPackCarouselView]{}", packs.size()));
}

void GiftBottomShort::RefreshUI() {
    const auto packs = OfferedPacks(curType);
    // The shop button and the carousel take turns: one shows only when the other is hidden.
    if (ShopBtn) ShopBtn->node->SetActive(packs.empty());
    if (LunBoContainer) LunBoContainer->SetActive(!packs.empty());
    if (packs.empty() || !carousel) return;
    // The cells need no filling; their number alone comes from the packs.
    carousel->Setup(static_cast<int>(packs.size()), [](int, const Ref<Node>&) {});
    carousel->loop = packs.size() > 1;
}
