/*
 * Switches the button between its locked and open looks by whether the puzzle system is unlocked,
 * and answers a tap with the collection page or a tip naming the level needed. UpdateUI and
 * OnBtnClick each ask afresh, so a tap follows the present state even if the look is stale.
 */
#include "events_collect/puzzle/PuzzleBtn.h"

#include "engine/animation/Animator.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(PuzzleBtn);
REGISTER_COMPONENT(RedPoint_Puzzle_Item);

namespace {

constexpr int kLockedTip = 31434;

}  // namespace

void PuzzleBtn::Init() {
    HomeBtn::Init();
    LockText->SetText("LV" + std::to_string(GameManager::GetSystemUnlockLevel(SystemUnlockType::Puzzle)));
}

void PuzzleBtn::UpdateUI() {
    const bool unlocked = GameManager::IsSystemUnlock(SystemUnlockType::Puzzle, false);
    puzz_btn_icon->SetActive(!unlocked);
    greyEffect->SetEnabled(!unlocked);
    Utils::SetSkeletonGray(Skeleton, !unlocked);
    LockRect->SetActive(!unlocked);
    Skeleton->SetActive(unlocked);
    if (unlocked) PlayIconAnim();
}

// Starts once for the button's life: isPlaying is never reset, so repeated UpdateUI calls don't
// restart the icon.
void PuzzleBtn::PlayIconAnim() {
    if (isPlaying) return;
    isPlaying = true;
    if (const Ref<Animator> animator = Skeleton->Get<Animator>()) animator->Play(animationName, true);
}

void PuzzleBtn::OnBtnClick() {
    if (GameManager::IsSystemUnlock(SystemUnlockType::Puzzle, false)) {
        Pages().PushView(UIConfig::UIPuzzlePage);
        return;
    }
    Toast(Localised(kLockedTip, GameManager::GetSystemUnlockLevel(SystemUnlockType::Puzzle)));
}

void RedPoint_Puzzle_Item::onBadge_Update() { ShowAndSet(PuzzleController::instance().CheckHasReward()); }
