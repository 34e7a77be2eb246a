// The first revive: a free universal card, and the finger on its button.
#include "foundation/inventory/Items.h"
#include "ingame/tutorial/GuideController.h"
#include "ingame/tutorial/GuideSteps.h"
#include "ingame/tutorial/UIGuidePage.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"
#include "ui/reward/UIRewardFlyPage.h"

namespace {

constexpr const char* kCardButton = "Panel/Content/AdCard";

}  // namespace

// Grants the card at once, before its flight, and lets the end of the flight carry the step on to
// Continue. If the revive page is not showing, target stays null and Continue ends the step.
void GuideCommondAdCard::Init() {
    Bus().Publish(EventId_ScreenBlock);
    const Ref<UIBase> revive = Pages().GetUI(UIConfig::UIGameRevivePage);
    revivePage = revive && Pages().IsShowView(UIConfig::UIGameRevivePage) ? revive->node : nullptr;
    target = revivePage ? revivePage->Find(kCardButton) : nullptr;
    RewardInfo card;
    card.id = static_cast<int>(ItemId::UniversalCard);
    card.count = 1;
    RewardHelper::OnRewardSaveData({card}, "", "Free");
    UIRewardFlyPageVo fly;
    fly.itemId = card.id;
    fly.targetTran = target;
    fly.OnClosed = WhileAlive([this] { Continue(); });
    Pages().PushView(UIConfig::UIRewardFlyPage, fly);
}

void GuideCommondAdCard::Continue() {
    // Comes before the early return, or a revive page closed during the flight would leave the
    // screen blocked.
    Bus().Publish(EventId_ScreenUnblock);
    // The revive page may have been closed while the card flew; the step then ends, recorded.
    if (!revivePage || !target || !revivePage->Parent()) {
        IsFinish = true;
        return;
    }
    // Recorded already here, not at the step's end, so that quitting while the finger points does
    // not earn a second free card.
    GuideController::instance().SaveGuideData(GuideType::AdCard);
    buttons = revivePage->GetAllInChildren<AButton>();
    // A click on any button of the revive page ends the step. It only sets the flag; the
    // controller's next tick does the teardown, so these handlers are not removed from inside
    // their own click.
    for (const Ref<AButton>& button : buttons) button->onClick.Add(this, [this] { IsFinish = true; });
    if (page) {
        page->SetFingerFollow2D(target, false);
        page->ActiveRoll(true);
    }
}

void GuideCommondAdCard::Destroy() {
    GuideCommand::Destroy();
    // The buttons belong to the revive page, and the base class drops only event bus
    // subscriptions, so these handlers are removed by hand.
    for (const Ref<AButton>& button : buttons) {
        if (button) button->onClick.Remove(this);
    }
    buttons.clear();
    revivePage = target = nullptr;
}
