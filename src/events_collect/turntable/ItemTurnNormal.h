#pragma once

#include "events_collect/turntable/ItemTurn.h"
#include "ui/controls/AButton.h"

/// The normal wheel: a free spin after every few won levels, else one for an advertisement or a universal card.
class ItemTurnNormal : public ItemTurn {
public:
    Ref<Label> descText;
    Ref<AButton> middleClickBtn, clickBtn;  ///< plain spins, never shown
    Ref<Node> doubleGroup;
    Ref<AButton> adsCardBtn, adsBtn, freeBtn;
    Ref<Label> adsCardBtnText, adsBtnText, freeText, freeNumberText;

    FIELDS_AFTER(ItemTurn, descText, middleClickBtn, clickBtn, doubleGroup, adsCardBtn, adsCardBtnText, adsBtn,
                 adsBtnText, freeBtn, freeText, freeNumberText)

    enum State { kFree = 1, kPaid = 2, kComplete = 3 };

    void InitEvent() override;
    void Init() override;
    void UpdateGroupBtn(bool isInit) override;
    int GetState() const { return state; }

private:
    void PlainSpin();
    void CardSpin();
    void AdSpin();

    int state = 0;
};
