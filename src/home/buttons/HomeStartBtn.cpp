/*
 * Draws the start button from the current level's state and, on a tap, starts the level, closes
 * the house scene and records the click, in that order.
 */
#include "home/buttons/HomeStartBtn.h"

#include "foundation/language/LanguageManager.h"
#include "gameplay/progress/LevelController.h"
#include "home/decoration/BuildHomeController.h"
#include "platform/analytics/GameTrackEvent.h"

REGISTER_COMPONENT(HomeStartBtn);

namespace {

constexpr int kLevelTitle = 5001, kStart = 4001, kStartSubtitle = 4012;
/// The analytics kind of this start button among the game's start buttons.
constexpr int kHomeButtonType = 1;

}  // namespace

void HomeStartBtn::UpdateUI() {
    LevelController& levels = LevelController::instance();
    if (titleText) titleText->SetText(Localised(kLevelTitle, levels.LevelId()));
    // Unlike the other two labels, startText1 is used without a check, so the button's template
    // must hold it.
    startText1->SetText(Localised(kStart));
    if (startText2) startText2->SetText(Localised(kStartSubtitle));
    // After the last level there is no number to show.
    if (titleText) titleText->node->SetActive(!levels.IsMaxLevel());
    // Only x is reset, to the parent's origin; y and z stay as they were.
    const Vec3 at = startText1->node->LocalPosition();
    startText1->node->SetLocalPosition({0, at.y, at.z});
    for (const Ref<Node>& mark : diffcults) {
        if (mark) mark->SetActive(false);
    }
}

void HomeStartBtn::OnBtnClick() {
    LevelController::instance().LevelStart();
    BuildHomeController::instance().CloseHome();
    GameTrackEvent::TrackEvent("Start_Button_click", {{"button_type", kHomeButtonType}});
}
