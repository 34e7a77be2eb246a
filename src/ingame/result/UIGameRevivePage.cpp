/*
 * Reads its two payload values when shown, picks the picture and text for the revive type, and
 * leads each way out to a game event. The video and the card both end in Revive, which publishes
 * the revive type before closing; giving up publishes the fail type instead. While the card
 * tutorial is unrecorded, opening the page also starts it after a short block of the screen.
 */
#include "ingame/result/UIGameRevivePage.h"

#include "engine/tween/Tweens.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/LevelGlobal.h"
#include "ingame/result/ResultPages.h"
#include "ingame/tutorial/GuideController.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIGameRevivePage);

namespace {

constexpr int kUnlockBoxText = 5012, kClearBarText = 5013;
/// Real seconds before the first revive page hands out its free card.
constexpr float kGuideDelaySeconds = 1;

}  // namespace

void UIGameRevivePage::InitEvent() {
    descText = Child<Label>("Panel/Desc");
    imageObjs = Child("Panel/Bg")->Children();
    giftBottomContainer = Child<GiftBottomContainer>("Panel/GiftBottomContainer");
    Child<AButton>("Panel/CloseBtn")->onClick.Add(this, [this] { OnCloseBtnClick(); });
    Child<AButton>("Panel/Content/Ad/Btn")->onClick.Add(this, [this] { OnAdBtnClick(); });
    Child<AButton>("Panel/Content/AdCard/Btn")->onClick.Add(this, [this] { OnAdCardBtnClick(); });
}

void UIGameRevivePage::InitView() {
    // The list must hold both entries, revive type first: at() throws on a shorter one.
    const auto& data = Data().As<std::vector<Payload>>();
    reviveType = data.at(0).As<ReviveType>();
    failType = data.at(1).As<FailType>();
    for (size_t i = 0; i < imageObjs.size(); ++i) {
        // Picture i belongs to the type numbered i + 1: type 2 lights index 1 and hides the rest,
        // and type 0 lights none.
        imageObjs[i]->SetActive(static_cast<size_t>(reviveType) == i + 1);
    }
    if (reviveType == ReviveType::UnlockMatchObj)
        LanguageManager::instance->RegisterLabelText(descText, kUnlockBoxText);
    if (reviveType == ReviveType::ClearNail) LanguageManager::instance->RegisterLabelText(descText, kClearBarText);
    const Ref<Node> adCardGuide = Child("Panel/Content/AdCard/guide");
    adCardGuide->SetActive(false);
    if (GuideController::instance().IsShowGuide(GuideType::AdCard)) {
        adCardGuide->SetActive(true);
        // This block spans the delay only; the tutorial step publishes its own while the card
        // flies. The delay runs in real time, so a stopped game clock does not hold it up.
        Bus().Publish(EventId_ScreenBlock);
        Tweens::DelayedCall(this, kGuideDelaySeconds, [] {
            Bus().Publish(EventId_ScreenUnblock);
            GuideController::instance().ShowGuide(GuideType::AdCard);
        }).SetRealTime();
    }
    Run(giftBottomContainer->Init());
}

void UIGameRevivePage::Revive() {
    Bus().Publish(EventId_Game_LevelRevived, reviveType);
    Close();
}

void UIGameRevivePage::OnAdBtnClick() {
    OrvaneSDK::instance().ShowReward("Ad_reborn", WhileAlive([this] { Revive(); }));
}

void UIGameRevivePage::OnAdCardBtnClick() {
    // Without a card to spend, the shop opens and this page is not closed, so the choice is still
    // there afterwards.
    if (ItemController::instance().UseItem(ItemId::UniversalCard, 1, "Reborn")) return Revive();
    Pages().PushView(UIConfig::UIShopFullPage);
}

void UIGameRevivePage::OnCloseBtnClick() {
    const Action giveUp = WhileAlive([this] {
        Bus().Publish(EventId_Game_LevelFail, failType);
        Close();
    });
    // A level that holds a won puzzle piece asks first, since giving up loses it.
    if (LevelGlobal::IsCollectPuzzleCube) return ConfirmLeaving(giveUp, nullptr);
    giveUp();
}

void UIGameRevivePage::OnBackBtnClick() {
    Close();
    Bus().Publish(EventId_Game_LevelExit, LevelExitType::Exit);
}
