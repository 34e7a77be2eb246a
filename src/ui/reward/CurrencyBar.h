#pragma once

#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/Items.h"

/// Shows how many of an item the player has, counting up or down as that changes. A tap opens the shop.
class CurrencyBar : public Component {
public:
    ::ItemId ItemId = ::ItemId::Nutsert;
    Ref<Label> _currencyText;

    FIELDS(ItemId, _currencyText)

    void UpdateNum(bool anim);
    void SetNum(int num);
    void OnBtnClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAddition(const Payload& itemAndFlag);

    int _curNum = 0;
    Tween _tweener;
};
