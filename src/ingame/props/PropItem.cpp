/*
 * Drives one prop button from the inventory count and the state of the level. While enabled, it
 * listens for item changes and prop uses, and both lead to UpdateUI, which recomputes the state
 * and redraws the badge. A click then follows that state: with items it sends a use request
 * through Props, and without them it opens the page that offers the prop.
 */
#include "ingame/props/PropItem.h"

#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/level/rules/LevelManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(PropItem);

namespace {

constexpr int kLevelText = 5001;
constexpr int kFirstNameText = 5003;  ///< then one for each bar prop, in type order

}  // namespace

void PropItem::OnCreate() {
    if (!button) return;
    button->SetClickCallback(WhileAlive([this] { OnBtnClick(); }));
    imageEffects = button->node->GetAllInChildren<MeshEffect>(true);
}

void PropItem::OnEnable() {
    Bus().Register(EventId_Game_UpdateProp, this, [this] { UpdateProp(); });
    Bus().Register(EventID_Item_UpdateNum, this, [this](const Payload& item) { UpdateItem(item.Or(0)); });
}

void PropItem::UpdateItem(int itemId) {
    // The event carries the id of the item that changed, so a button ignores changes to other
    // items.
    if (itemId == static_cast<int>(GetItemId())) UpdateUI();
}

void PropItem::OnDisable() { Bus().unRegister(this); }

void PropItem::UpdateUI() {
    const int count = ItemController::instance().GetItemCount(GetItemId());
    state = count <= 0 ? NoItems : HasItems;
    // Only picks the colour of the count. A prop that can't take effect now stays clickable, and
    // the refusal is given when the request is handled.
    canUse = Props::RefusalText(PropType) == 0;
    // All badges go off first, so just the one for the current state shows. Each is optional.
    for (const Ref<Node>& badge : {numObj, lockObj, addObj}) {
        if (badge) badge->SetActive(false);
    }
    if (state == NoItems) {
        if (addObj) addObj->SetActive(true);
        UpdateName();
    } else if (state == HasItems) {
        if (numObj) numObj->SetActive(true);
        if (numText) {
            numText->SetText(std::to_string(count));
            numText->color = canUse ? numFontMat1 : numFontMat2;
        }
        UpdateName();
    } else {
        if (lockObj) lockObj->SetActive(true);
        if (nameText) nameText->SetText(Localised(kLevelText, 0));
    }
    for (const Ref<MeshEffect>& effect : imageEffects) {
        if (effect) effect->SetEnabled(false);
    }
}

void PropItem::UpdateName() {
    if (!nameText || PropType < PropType::AddSpareSlot || PropType > PropType::ClearNail) return;
    // BreakItem has the value 2, so its name is text 5003 + 2 - 1 = 5004.
    nameText->SetText(Localised(kFirstNameText + static_cast<int>(PropType) - 1));
}

void PropItem::PlayAnim() {
    if (anim) anim->Play("PropItem_Show");
}

void PropItem::StopAnim() {
    if (anim) anim->Play("PropItem_Idle");
}

void PropItem::OnBtnClick() {
    if (state == HasItems) {
        Bus().Publish(EventId_Game_ClickProp, PropType);
        // `state` dates from the last refresh, and listeners of the click event have just run, so
        // the count is read again before asking for a use.
        if (ItemController::instance().GetItemCount(GetItemId()) > 0) Props::RequestUse(PropType, GetItemId(), "");
        return;
    }
    // With no item left, the refusal comes before the offer, so the player isn't sold a prop that
    // would do nothing now.
    if (const int refusal = Props::RefusalText(PropType)) return Toast(Localised(refusal));
    UIGamePropPageVo vo;
    vo.propType = PropType;
    vo.itemId = static_cast<ItemId>(static_cast<int>(PropType) + 1);
    Pages().PushView(UIConfig::UIGamePropPage, vo);
}
