/*
 * Covers one slot, opens the unlock page for it on a tap, and hides itself when an unlock event
 * carries its id. Init must set that id before events can match it.
 */
#include "ingame/hud/MatchLockItem.h"

#include "ingame/props/PropTypes.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(MatchLockItem);

void MatchLockItem::OnCreate() {
    if (const Ref<AButton> button = node->Get<AButton>())
        button->SetClickCallback(WhileAlive([this] { OnButtonClick(); }));
}

void MatchLockItem::Init(int id) {
    lockId = id;
    if (adObj) adObj->SetActive(false);
    if (goldObj) goldObj->SetActive(false);
}

void MatchLockItem::OnEnable() {
    Bus().Register(EventId_Game_SetMatchObjUnlock, this, [this](const Payload& slot) {
        if (slot.Or(-1) == lockId) node->SetActive(false);
    });
    // A revive's unlock is sent on as the ordinary unlock event, so that listeners to that one
    // learn of it too. Only an overlay with the matching id does so.
    Bus().Register(EventId_Game_ReviveSetMatchObjUnlock, this, [this](const Payload& slot) {
        if (slot.Or(-1) != lockId) return;
        node->SetActive(false);
        Bus().Publish(EventId_Game_SetMatchObjUnlock, lockId);
    });
}

void MatchLockItem::OnDisable() { Bus().unRegister(this); }

void MatchLockItem::OnButtonClick() {
    UIGamePropPageVo vo;
    vo.propType = PropType::UnlockBox;
    vo.itemId = ItemId::UnlockBox;
    // Tells the page which slot the unlock is for.
    vo.param = lockId;
    Pages().PushView(UIConfig::UIGamePropPage, vo);
}
