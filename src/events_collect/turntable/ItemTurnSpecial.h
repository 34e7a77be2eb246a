#pragma once

#include "events_collect/turntable/ItemTurn.h"
#include "ui/controls/AButton.h"

/// The special wheel, spun by buying its shop row; the spin starts when the purchase is granted.
class ItemTurnSpecial : public ItemTurn {
public:
    Ref<Node> buyGroup;
    Ref<AButton> buyBtn;
    Ref<Label> buyBtnText;
    int shopConfigId = TurntableController::kSpecialShopId;

    FIELDS_AFTER(ItemTurn, buyGroup, buyBtn, buyBtnText, shopConfigId)

    enum State { kBuyable = 1, kComplete = 2 };

    void InitEvent() override;
    void Init() override;
    void OnEnter() override;
    void UpdateGroupBtn(bool isInit) override;
    int GetState() const { return state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy() const;
    void OnBuyCharge(const Payload& row);

    int state = 0;
};
