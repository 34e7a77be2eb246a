// How the game page carries out a prop: one at a time, with the prop row out of the way, and the item taken only
// once the effect has happened.
#include "engine/tween/Tweens.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/LevelGlobal.h"
#include "gameplay/level/rules/LevelManager.h"
#include "ingame/hud/UIGamePage.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr float kSlideSeconds = 0.5f, kHiddenY = -500;
constexpr float kBeforeEffect = 0.2f, kAfterEffect = 0.8f;

}  // namespace

// Any slide still running is killed first, even for the instant case, or it would keep moving the
// row after the position is set.
void UIGamePage::ShowBottom(bool isAnim) {
    Tweens::Kill(bottomRect);
    if (!isAnim) return bottomRect->SetAnchoredPosition({bottomRect->AnchoredPosition().x, 0});
    Tweens::AnchorMove(bottomRect, {bottomRect->AnchoredPosition().x, 0}, kSlideSeconds);
}

void UIGamePage::HideBottom(bool /*isAnim*/) {
    Tweens::Kill(bottomRect);
    Tweens::AnchorMove(bottomRect, {bottomRect->AnchoredPosition().x, kHiddenY}, kSlideSeconds);
}

void UIGamePage::ShowBottomPropTips(PropType propType, Action cancel) {
    bottomPropTips->Init(propType, std::move(cancel));
}

Task UIGamePage::UsePropItem(PropUseInfo info) {
    const Ref<LevelManager> level = LevelManager::instance;
    // `IsPropUseing` is the lock for both branches. It is set before the first wait, so a request
    // that arrives during the 0.2 + 0.8 seconds of an effect is dropped without touching its item.
    if (!level || LevelGlobal::IsPropUseing) co_return;
    const PropType type = info.propType;
    if (type == PropType::AddSpareSlot || type == PropType::ClearNail) {
        // Refusal is tested before the lock is set and the row hidden, so a refused request has
        // nothing to undo.
        if (const int refusal = Props::RefusalText(type)) {
            Toast(Localised(refusal));
            co_return;
        }
        LevelGlobal::IsPropUseing = true;
        Bus().Publish(EventId_ScreenBlock);
        HideBottom(true);
        co_await Seconds(kBeforeEffect);
        if (level) type == PropType::AddSpareSlot ? level->UsePropAddSpareSlot() : level->UsePropClearNail();
        co_await Seconds(kAfterEffect);
        ShowBottom(true);
        Bus().Publish(EventId_ScreenUnblock);
        if (info.consumeAction) info.consumeAction();
        LevelGlobal::IsPropUseing = false;
    } else if (type == PropType::BreakItem) {
        LevelGlobal::IsPropUseing = true;
        // The break effect waits for the player to choose a target, so the consume action is
        // parked here instead of being called. Cancelling doesn't run it, and the next break
        // request overwrites it.
        propBreakItemConsumeAction = info.consumeAction;
        level->UsePropBreakItem();
        HideBottom(false);
        // The cancel path frees the lock, brings the row back and takes the level out of its break
        // mode, without consuming the item.
        ShowBottomPropTips(PropType::BreakItem, WhileAlive([this] {
                               LevelGlobal::IsPropUseing = false;
                               ShowBottom(true);
                               if (LevelManager::instance) LevelManager::instance->CancelPropBreakItem();
                           }));
    }
}

void UIGamePage::UsePropBreakItem() {
    LevelGlobal::IsPropUseing = false;
    // The exchange empties the field before the call, so a second call of this method can't take
    // another item.
    if (const Action consume = std::exchange(propBreakItemConsumeAction, nullptr)) consume();
    // Closing the tips drops their cancel action without running it, so a completed break isn't
    // cancelled as well.
    CloseBottomPropTips();
    Tweens::AnchorMove(bottomRect, {bottomRect->AnchoredPosition().x, 0}, kSlideSeconds);
}
