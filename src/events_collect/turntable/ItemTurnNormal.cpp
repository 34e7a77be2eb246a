/*
 * Chooses the buttons that the normal wheel offers and turns each tap into a call of Collect.
 * UpdateGroupBtn reads the win count and the cycle from the controller and settles on one state,
 * which decides what is shown. The free button spins at once, a card is spent before its spin, and
 * an advertisement spins from a callback; all three pass kEarned.
 */
#include "events_collect/turntable/ItemTurnNormal.h"

#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(ItemTurnNormal);

namespace {

constexpr int kFreeText = 207, kCardText = 23, kAdText = 37, kWinsNeededText = 201;
constexpr const char* kAdPlacement = "Ad_zp_1";
constexpr const char* kScene = "Zhuanpan";

}  // namespace

void ItemTurnNormal::InitEvent() {
    middleClickBtn->SetClickCallback([this] { PlainSpin(); });
    clickBtn->SetClickCallback([this] { PlainSpin(); });
    adsCardBtn->SetClickCallback([this] { CardSpin(); });
    adsBtn->SetClickCallback([this] { AdSpin(); });
    freeBtn->SetClickCallback([this] { Collect(1, TurntableController::kEarned); });
}

void ItemTurnNormal::Init() {
    ItemTurn::Init();
    UpdateGroupBtn(true);
}

void ItemTurnNormal::UpdateGroupBtn(bool /*isInit*/) {
    const TurntableController& turntable = TurntableController::instance();
    const int remain = turntable.GetRemainProgress();
    // With 1 win of 3, remain is 2, so the state is kPaid, or kComplete once the cycle's prizes
    // are gone. kFree is tested first and needs remain to be 0.
    state = remain == 0 ? kFree : turntable.IsAllCollected(type) ? kComplete : kPaid;
    middleClickBtn->node->SetActive(false);
    clickBtn->node->SetActive(false);
    doubleGroup->SetActive(true);
    adsCardBtn->node->SetActive(state == kPaid);
    adsBtn->node->SetActive(state == kPaid);
    freeBtn->node->SetActive(state == kFree);
    if (state == kFree) {
        freeText->SetText(LanguageManager::GetLanguageTxt(kFreeText));
        // A damaged save may ask for no wins at all; it then shows one spin rather than divide by nothing.
        const int perSpin = turntable.GetMaxProgress();
        // Whole spins by integer division: 7 wins at 3 a spin show 2, and the seventh win counts
        // towards the next.
        freeNumberText->SetText(std::to_string(perSpin > 0 ? turntable.GetCurrentProgress() / perSpin : 1));
    }
    adsCardBtnText->SetText(LanguageManager::GetLanguageTxt(kCardText));
    adsBtnText->SetText(LanguageManager::GetLanguageTxt(kAdText));
    descText->node->SetActive(remain > 0);
    if (remain > 0) descText->SetText(Localised(kWinsNeededText, remain));
}

void ItemTurnNormal::PlainSpin() {
    if (collectNum <= 0) Collect(1, TurntableController::kPlain);
}

void ItemTurnNormal::CardSpin() {
    // Without a card the tap leads to the shop and nothing is spent or spun.
    if (ItemController::instance().GetItemCount(ItemId::UniversalCard) <= 0) {
        return Pages().PushView(UIConfig::UIShopFullPage);
    }
    ItemController::instance().UseItem(ItemId::UniversalCard, 1, kScene);
    Collect(1, TurntableController::kEarned);
}

void ItemTurnNormal::AdSpin() {
    // The spin is made in the callback, not at the tap, and WhileAlive ties it to this component.
    OrvaneSDK::instance().ShowReward(kAdPlacement, WhileAlive([this] { Collect(1, TurntableController::kEarned); }));
}
