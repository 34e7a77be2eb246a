/*
 * Offers one prop, or a box slot, and delivers it once a rewarded video or a universal card has
 * paid for it. The data pushed with the page picks a row of the offer table, which supplies the
 * texts, icon, ad placement and analytics scene. Both ways of paying meet in Grant, which adds the
 * item for a bar prop, and UseProp then sends the request or the unlock event and closes the page.
 */
#include "ingame/props/UIGamePropPage.h"

#include "foundation/assets/ResLoader.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIGamePropPage);

namespace {

/// What the page shows and asks for each prop type, in type order from AddSpareSlot.
struct Offer {
    int titleText;  ///< the description is the next text
    const char* icon;
    const char* placement;
    const char* scene;
};
// Rows are found by position, so their order must follow PropType.
constexpr Offer kOffers[] = {
    {5101, "icon_increase_big", "Ad_prop_1", "Prop_1"},
    {5103, "icon_knock_big", "Ad_prop_2", "Prop_2"},
    {5105, "icon_clean_big", "Ad_prop_3", "Prop_3"},
    {5107, "icon_box_01", "Ad_box", "Box"},
};
constexpr int kWatchText = 7047;

const Offer* OfferOf(PropType type) {
    // AddSpareSlot, value 1, gives row 0 and UnlockBox, value 4, gives row 3. None gives -1 and so
    // no offer.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(std::size(kOffers)) ? &kOffers[index] : nullptr;
}

}  // namespace

void UIGamePropPage::InitEvent() {
    titleText = Child<Label>("Panel/Title/Text");
    iconImg = Child<Image>("Panel/Item");
    descText = Child<Label>("Panel/Desc");
    adText = Child<Label>("Panel/Content/Ad/Btn/Text");
    coinText = Child<Label>("Panel/Content/Coin/Btn/Text");
    closeBtn = Child<AButton>("Panel/CloseBtn");
    coinBtn = Child<AButton>("Panel/Content/Coin/Btn");
    adCardBtn = Child<AButton>("Panel/Content/AdCard/Btn");
    adBtn = Child<AButton>("Panel/Content/Ad/Btn");
    bottomContainer = Child<GiftBottomContainer>("GiftBottomContainer");
    closeBtn->SetClickCallback(WhileAlive([this] { OnCloseBtnClick(); }));
    coinBtn->SetClickCallback(WhileAlive([this] { OnCoinBtnClick(); }));
    adCardBtn->SetClickCallback(WhileAlive([this] { OnAdCardBtnClick(); }));
    adBtn->SetClickCallback(WhileAlive([this] { OnAdBtnClick(); }));
}

void UIGamePropPage::InitView() {
    // Data of another type leaves `vo` empty. UpdateUI then draws nothing, and the video and card
    // buttons do nothing.
    vo = Data().Is<UIGamePropPageVo>() ? std::optional(Data().As<UIGamePropPageVo>()) : std::nullopt;
    UpdateUI();
}

void UIGamePropPage::UpdateUI() {
    if (!vo) return;
    const Offer* offer = OfferOf(vo->propType);
    titleText->SetText(offer ? Localised(offer->titleText) : "");
    // Titles and descriptions alternate in the text table: BreakItem has title 5103 and
    // description 5104.
    descText->SetText(offer ? Localised(offer->titleText + 1) : "");
    if (offer) {
        // The prop's number is cast straight to a gift pack type, so the two enums must keep
        // matching values. It is set before the container's Init runs below.
        bottomContainer->GiftPackType = static_cast<UIGiftPackType>(vo->propType);
        // The icon name is copied into the callback, which may run later, when another atlas load
        // has finished.
        ResLoader::LoadSpriteAtlasItemProp(
            WhileAlive([this, icon = std::string(offer->icon)](const std::shared_ptr<SpriteAtlas>& atlas) {
                if (!iconImg || !atlas) return;
                iconImg->sprite = atlas->GetSprite(icon);
                iconImg->SetNativeSize();
            }));
    }
    coinText->SetText(std::to_string(needCoin));
    adText->SetText(Localised(kWatchText));
    Run(bottomContainer->Init());
}

std::string UIGamePropPage::GetScene() const {
    const Offer* offer = vo ? OfferOf(vo->propType) : nullptr;
    return offer ? offer->scene : "";
}

void UIGamePropPage::OnAdBtnClick() {
    if (!vo) return;
    const Offer* offer = OfferOf(vo->propType);
    OrvaneSDK::instance().ShowReward(offer ? offer->placement : "", WhileAlive([this] { Grant(); }));
}

void UIGamePropPage::OnAdCardBtnClick() {
    if (!vo) return;
    // The card is spent in the test itself, so Grant runs only if one was taken. Otherwise the
    // shop opens and this page stays beneath it.
    if (ItemController::instance().UseItem(ItemId::UniversalCard, 1, GetScene())) return Grant();
    Pages().PushView(UIConfig::UIShopFullPage);
}

// The item is added before the use because UseProp needs a count of at least 1 and the game page
// takes the item only after the effect. From 0 the count goes to 1 and back to 0, and a refused or
// cancelled use leaves the player with 1. Both callers have checked `vo`.
void UIGamePropPage::Grant() {
    if (Props::ItemOf(vo->propType) != ItemId::None) {
        ItemController::instance().AddItem(vo->itemId, 1, GetScene(), "Purchase");
    }
    UseProp();
}

void UIGamePropPage::UseProp() {
    if (!vo) return;
    if (Props::ItemOf(vo->propType) != ItemId::None) {
        if (ItemController::instance().GetItemCount(vo->itemId) >= 1) {
            Props::RequestUse(vo->propType, vo->itemId, GetScene());
        }
    } else if (vo->propType == PropType::UnlockBox) {
        // A box slot has no inventory item, so nothing is counted or consumed; the event just
        // carries the index of the slot.
        Bus().Publish(EventId_Game_SetMatchObjUnlock, vo->param.As<int>());
    }
    Close();
}
