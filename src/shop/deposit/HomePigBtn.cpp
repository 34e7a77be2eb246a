/*
 * Draws the piggy bank's state on the home page and opens its page on a tap. UpdateUI reads the
 * shown and cached coins together, so drops that the bank's page has not yet counted up already
 * move the bar. While enabled, the button redraws itself when the inventory reports a change of
 * piggy coins.
 */
#include "shop/deposit/HomePigBtn.h"

#include "engine/tween/Tweens.h"
#include "foundation/core/Extensions.h"
#include "foundation/inventory/Items.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "shop/deposit/DepositController.h"
#include "shop/deposit/UIDepositPage.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomePigBtn);

namespace {

constexpr int kFullText = 36;
constexpr float kFillSeconds = 0.2f;

}  // namespace

void HomePigBtn::Init() {
    HomeBtn::Init();
    if (IsFuLLText) LanguageManager::instance->RegisterLabelText(IsFuLLText, kFullText);
}

bool HomePigBtn::IsValid() {
    return DepositController::instance().IsValid() && GameManager::IsSystemUnlock(SystemUnlockType::Pig);
}

void HomePigBtn::UpdateUI() {
    const DepositController& bank = DepositController::instance();
    const int full = DepositController::FullVal();
    // Added in 64 bits and capped at the target, so 30 shown and 15 cached of 40 read 40/40 and
    // fill the bar to exactly 1.
    const int amount = static_cast<int>(std::min<int64_t>(int64_t{bank.Process()} + bank.CacheProcess(), full));
    const float filled = static_cast<float>(amount) / static_cast<float>(full);
    const bool isFull = filled >= 1;
    progressText->SetText(fmt::format("{}/{}", amount, full));
    if (progressTextFul) progressTextFul->node->SetActive(false);
    progressText->node->SetActive(!isFull);
    progressImg->node->SetActive(!isFull);
    NoFullImage->SetActive(!isFull);
    IsFuLL->SetActive(isFull);
    FullClearTime->node->SetActive(isFull);
    Tweens::Fill(progressImg, filled, kFillSeconds);
    if (isFull) FullClearTime->StartCountdown(bank.GetFullClearTime());
}

void HomePigBtn::OnBtnClick() { Pages().PushView(UIConfig::UIDepositPage, UIDepositPageVo{}); }

void HomePigBtn::OnEnable() {
    Bus().Register(EventID_Item_UpdateNum, this, [this](const Payload& item) { OnItemUpdateNum(item); });
}

// All of the button's subscriptions go, its language one too.
void HomePigBtn::OnDisable() { Bus().unRegister(this); }

void HomePigBtn::OnItemUpdateNum(const Payload& item) {
    // The event's payload is the changed item's id; other ids and payload types are ignored.
    if (item.Is<int>() && item.As<int>() == ToInt(ItemId::Pigge)) UpdateUI();
}
