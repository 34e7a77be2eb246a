/*
 * Lays out the large offers in three looks. Each SetData collects the rows through the base class,
 * hides the frame and stops if there are none, then fills rewards and buttons and ends with
 * CheckFirstRow. The purchase event repeats that last check, so a section disappears once its
 * first row can no longer be bought. Titles are written again by UpdateLanguage.
 */
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Logging.h"
#include "foundation/inventory/Items.h"
#include "foundation/language/LanguageManager.h"
#include "shop/sections/ShopPartItem.h"

REGISTER_COMPONENT(ShopPartItem_TopPack);
REGISTER_COMPONENT(ShopPartItem_TopPack2);
REGISTER_COMPONENT(ShopPartItem_TopPack3);

namespace {

constexpr int kDiscountText = 7207;
constexpr int kLastPropItem = 5;  // items up to this one are props, shown in the second row of rewards

// Labels are optional in a template, so a missing one is passed over.
void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void ShopPartItem_TopPack::InitEvent() {
    // An event that comes before SetData is harmless: cfgs is empty and there is no frame to hide
    // yet.
    Bus().Register(Shop_BuyCharge, this, [this] { CheckFirstRow(); });
    if (zhekoutext) LanguageManager::instance->RegisterLabelText(zhekoutext, kDiscountText);
}

void ShopPartItem_TopPack::SetData(const std::vector<int>& configIds, Ref<Node> frame) {
    ShopPartItem::SetData(configIds, std::move(frame));
    // Everything below relies on this return, because cfgs.front() needs at least one row.
    if (!HasRows()) return ParentHandle(false);
    const Game_ShopCfg& offer = *cfgs.front();
    if (!offer.Name.empty()) SetText(title, NameOf(offer));
    SetText(rate, offer.Discount);
    if (titleBg) {
        // The callback may run after SetData has returned, so it holds the image and the id by
        // value instead of referring to the offer.
        ResLoader::LoadSpriteAtlasShop(titleBg->WhileAlive([image = titleBg, id = offer.id](const auto& atlas) {
            if (atlas) image->sprite = atlas->GetSprite(fmt::format("title_store_{}", id));
        }));
    }
    // The pack's picture is the template's own; nothing is loaded for it.
    if (icon) LogManager::LogWarning("加载 img_jinbilibao_ ...");
    // Props go to the second row, and once one has, the rest take the second row's look.
    size_t look = 0;
    for (size_t i = 0; i < offer.RewardType.size() && !rewardRoots.empty() && !rewardTemplates.empty(); ++i) {
        // Without a second root nothing counts as a prop, and every reward lands in the first row.
        const bool prop = rewardRoots.size() > 1 && offer.RewardType[i] <= kLastPropItem;
        // The smaller index keeps a single template in use for both rows. With two roots and two
        // templates, items 7, 3, 8 go to row 0 with look 0, row 1 with look 1, and row 0 with look
        // 1.
        if (prop) look = std::min<size_t>(1, rewardTemplates.size() - 1);
        AddReward(rewardTemplates[look], rewardRoots[prop ? 1 : 0], offer.RewardType[i], offer.RewardAmount[i]);
    }
    for (size_t i = 0; i < buyButtons.size() && i < cfgs.size(); ++i) buyButtons[i]->SetData(cfgs[i], scene);
    CheckFirstRow();
}

void ShopPartItem_TopPack::UpdateLanguage() {
    if (!cfgs.empty()) SetText(title, NameOf(*cfgs.front()));
}

void ShopPartItem_TopPack2::InitEvent() {
    Bus().Register(Shop_BuyCharge, this, [this] { CheckFirstRow(); });
}

void ShopPartItem_TopPack2::SetData(const std::vector<int>& configIds, Ref<Node> frame) {
    ShopPartItem::SetData(configIds, std::move(frame));
    if (!HasRows()) return ParentHandle(false);
    const Game_ShopCfg& offer = *cfgs.front();
    for (size_t i = 0; i < offer.RewardType.size() && rewardTemplate; ++i) {
        AddReward(rewardTemplate, rewardRoot, offer.RewardType[i], offer.RewardAmount[i]);
    }
    // Buttons pair with rows by position, in the table's order; a button beyond the last row is
    // not given one.
    for (size_t i = 0; i < buyButtons.size() && i < cfgs.size(); ++i) buyButtons[i]->SetData(cfgs[i], scene);
    UpdateLanguage();
    CheckFirstRow();
}

void ShopPartItem_TopPack2::UpdateLanguage() {
    if (!cfgs.empty()) SetText(title, NameOf(*cfgs[0]));
    // With a single row the second title keeps its template text.
    if (cfgs.size() > 1) SetText(title2, NameOf(*cfgs[1]));
}

void ShopPartItem_TopPack3::InitEvent() {
    Bus().Register(Shop_BuyCharge, this, [this] { CheckFirstRow(); });
}

void ShopPartItem_TopPack3::SetData(const std::vector<int>& configIds, Ref<Node> frame) {
    ShopPartItem::SetData(configIds, std::move(frame));
    if (!HasRows()) return ParentHandle(false);
    for (int i = 0; i < holder->ChildCount() && i < static_cast<int>(cfgs.size()); ++i) {
        const Ref<Node> child = holder->Child(i);
        const Game_ShopCfg& row = *cfgs[i];
        if (const auto button = child->GetInChildren<PurchaseProp>(true)) button->SetData(&row, scene);
        // Without a reward template only the card count is filled in; the other rewards are
        // skipped.
        for (size_t j = 0; j < row.RewardType.size(); ++j) {
            // Universal cards are the offer's headline, counted on their own.
            if (row.RewardType[j] == static_cast<int>(ItemId::UniversalCard)) {
                SetText(LabelNamed(child, "Txt_card"), std::to_string(row.RewardAmount[j]));
            } else if (rewardTemplate) {
                AddReward(rewardTemplate, child->FindByName("Rewardlist"), row.RewardType[j], row.RewardAmount[j]);
            }
        }
    }
    // The texts that depend on language or discount are filled in there, for the same pairs of
    // child and row.
    UpdateLanguage();
    CheckFirstRow();
}

void ShopPartItem_TopPack3::UpdateLanguage() {
    for (int i = 0; i < holder->ChildCount() && i < static_cast<int>(cfgs.size()); ++i) {
        const Ref<Node> child = holder->Child(i);
        const Game_ShopCfg& row = *cfgs[i];
        SetText(LabelNamed(child, "Txt_info"), NameOf(row));
        // The mark and the rate are switched both ways, so a row without a discount hides what the
        // template may show.
        const bool discounted = !row.Discount.empty();
        if (const Ref<Node> mark = child->FindByName("Image (2)")) mark->SetActive(discounted);
        if (const Ref<Node> rateNode = child->FindByName("Txt_rate")) rateNode->SetActive(discounted);
        if (discounted) SetText(LabelNamed(child, "Txt_rate"), row.Discount);
    }
}
