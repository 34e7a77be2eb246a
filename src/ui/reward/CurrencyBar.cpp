/*
 * Keeps a label in step with the count of one inventory item. The bar listens only while enabled,
 * and `_curNum` holds the number now on the label, which is where the next count starts.
 */
#include "ui/reward/CurrencyBar.h"

#include "engine/canvas/Button.h"
#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Extensions.h"
#include "foundation/inventory/ItemController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(CurrencyBar);

void CurrencyBar::OnCreate() {
    if (const Ref<Button> button = node->Get<Button>()) button->onClick.Add(this, [this] { OnBtnClick(); });
}

void CurrencyBar::OnEnable() {
    Bus().Register(EventID_Item_UpdateNum, this, [this](const Payload& id) {
        if (id.As<int>() == ToInt(ItemId)) UpdateNum(true);
    });
    Bus().Register(EventID_Item_UpdateAddition, this, [this](const Payload& text) { OnAddition(text); });
    // Catches up, without counting, on changes that came while the bar was not listening.
    UpdateNum(false);
}

void CurrencyBar::OnDisable() {
    Bus().unRegister(this);
    _tweener.Kill(true);
}

void CurrencyBar::UpdateNum(bool anim) {
    const int count = ItemController::instance().GetItemCount(ItemId);
    // Stopped before a new count starts, so two never write the label together.
    _tweener.Kill();
    if (!anim) return SetNum(count);
    // From 100 to 130, the label reads 115 at t = 0.5. Doubles keep large counts exact where
    // floats would round them.
    _tweener = Tweens::Value(this, 0, 1, 1, [this, from = _curNum, count](float t) {
        SetNum(static_cast<int>(std::lround(glm::mix<double>(from, count, t))));
    });
}

void CurrencyBar::SetNum(int num) { _currencyText->SetText(std::to_string(_curNum = num)); }

void CurrencyBar::OnAddition(const Payload& itemAndFlag) {
    // The payload is the item's number and a flag: for a bar of item 5, "5-1" shows the third
    // child and "5-0" hides it. Other items and other shapes of text change nothing.
    const std::vector<std::string> words = Text::Split(itemAndFlag.As<std::string>(), '-');
    const Ref<Node> addition = node->Child(2);
    if (addition && words.size() == 2 && Text::ParseNumber<int>(words[0]) == ToInt(ItemId))
        addition->SetActive(words[1] == "1");
}

void CurrencyBar::OnBtnClick() { Pages().PushView(UIConfig::UIShopFullPage); }
