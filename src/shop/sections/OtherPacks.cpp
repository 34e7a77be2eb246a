/*
 * Fills shop sections that show a grid of packs, the packs that stop advertisements, or a
 * gift-pack carousel. Each SetData runs the base version first, since that stores the frame and
 * collects the table rows the rest reads. The grid leaves its frame alone, the advert packs follow
 * IsNotAD after each purchase event, and the carousel hides when its container has nothing to
 * show.
 */
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Logging.h"
#include "foundation/inventory/Items.h"
#include "shop/giftpack/GiftBottomContainer.h"
#include "shop/sections/ShopPartItem.h"

REGISTER_COMPONENT(ShopPartItem_OtherPack);
REGISTER_COMPONENT(ShopPartItem_ADFreePack);
REGISTER_COMPONENT(ShopPartItem_GunLun);
REGISTER_COMPONENT(ShopPartItem_GunLun2);

void ShopPartItem_OtherPack::SetData(const std::vector<int>& configIds, Ref<Node> frame) {
    ShopPartItem::SetData(configIds, std::move(frame));
    Fill();
}

void ShopPartItem_OtherPack::Fill() {
    const Ref<Node> content = node->Find("Content");
    if (!content) return;
    // Child i shows row i and the shorter side ends the loop: with six children and four rows, the
    // last two children keep what the template gave them.
    for (int i = 0; i < content->ChildCount() && i < static_cast<int>(cfgs.size()); ++i) {
        const Ref<Node> child = content->Child(i);
        const Game_ShopCfg& row = *cfgs[i];
        if (const auto button = child->GetInChildren<PurchaseProp>(true)) button->SetData(&row, scene);
        if (const auto name = LabelNamed(child, "Txt_Name"); name && !row.Name.empty()) name->SetText(NameOf(row));
        if (const auto num = LabelNamed(child, "Txt_Num"); num && !row.RewardAmount.empty()) {
            num->SetText(std::to_string(row.RewardAmount.front()));
        }
        if (const auto icon = child->FindByName("Icon") ? child->FindByName("Icon")->Get<Image>() : nullptr) {
            // The atlas may arrive after the section is gone, so the callback is tied to the
            // icon's life and carries its own copy of the picture name.
            ResLoader::LoadSpriteAtlasShop(icon->WhileAlive([icon, pic = row.Pic](const auto& atlas) {
                if (atlas) icon->sprite = atlas->GetSprite(pic);
            }));
        }
    }
}

void ShopPartItem_ADFreePack::SetData(const std::vector<int>& configIds, Ref<Node> frame) {
    ShopPartItem::SetData(configIds, std::move(frame));
    Bus().Register(Shop_BuyCharge, this, [this] { Status(); });
    for (size_t i = 0; i < goodsIds.size() && i < goodsProps.size(); ++i) {
        const auto row = std::ranges::find(cfgs, goodsIds[i], &Game_ShopCfg::id);
        // A button whose row the section lacks says so and sells nothing.
        goodsProps[i]->SetData(row == cfgs.end() ? nullptr : *row, scene);
        // Only the second button, index 1, has a label for its card count.
        if (row == cfgs.end() || i != 1) continue;
        const auto& items = (*row)->RewardType;
        const auto card = std::ranges::find(items, static_cast<int>(ItemId::UniversalCard));
        if (card == items.end()) {
            LogManager::Log("1 not found in the array");
            continue;
        }
        // RewardType and RewardAmount run in parallel: a card found third gives 2, and
        // RewardAmount[2] is its count.
        const auto at = card - items.begin();
        LogManager::Log(fmt::format("Index of 1: {}", at));
        if (FreePack2) FreePack2->SetText(std::to_string((*row)->RewardAmount[at]));
    }
    // The handler above runs only on a purchase, so the first state is set here.
    Status();
}

void ShopPartItem_ADFreePack::Status() { ParentHandle(!ShopController::instance().IsNotAD()); }

void ShopPartItem_GunLun::SetData(const std::vector<int>& configIds, Ref<Node> frame) {
    ShopPartItem::SetData(configIds, std::move(frame));
    Run(Build());
}

Task ShopPartItem_GunLun::Build() {
    if (!container) co_return;
    // Hiding does not end the build: the container is still initialised and its refreshes are
    // still followed.
    if (!container->CheckIsShow()) ParentHandle(false);
    co_await container->Init();
    // The bottom is asked for only once Init has finished.
    if (const Ref<GiftBottom> bottom = container->GetGiftBottom()) {
        bottom->OnRefreshUI.Add(this, [this] {
            if (container && !container->CheckIsShow()) ParentHandle(false);
        });
    }
}

// This can only hide the frame; nothing here shows it again.
void ShopPartItem_GunLun::Refresh() {
    if (container && !container->CheckIsShow()) ParentHandle(false);
}
