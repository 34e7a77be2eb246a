/*
 * Shows the progress towards a free spin on the home button, with a bubble that pops up and
 * shrinks away again. The numbers come from TurntableController at each update, and a finished
 * spin triggers one through the event bus while the button is enabled. The bubble runs on a single
 * sequence that is built once, then restarted or paused.
 */
#include "events_collect/turntable/HomeTurntableBtn.h"

#include "engine/tween/Tweens.h"
#include "events_collect/turntable/TurntableController.h"
#include "foundation/events/GameGlobalEventConfig.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeTurntableBtn);
REGISTER_COMPONENT(RedPoint_Turntable_Btn);

namespace {

constexpr int kTipText = 38;
/// The bubble's size, wider for English.
constexpr Vec2 kEnglishBubble{300, 90}, kOtherBubble{225, 90};
/// Seconds: before the bubble pops up, each way of its scale, and how long it stays.
constexpr float kTipDelay = 1, kTipScaleSeconds = 0.3f, kTipStay = 3;

}  // namespace

bool HomeTurntableBtn::IsValid() { return GameManager::IsSystemUnlock(SystemUnlockType::Turntable); }

void HomeTurntableBtn::OnBtnClick() { Pages().PushView(UIConfig::UIGameWinTurnTablePage); }

void HomeTurntableBtn::OnEnable() {
    Bus().Register(EventID_Turntable_RollRewardEnd, this, [this] { UpdateUI(); });
}

void HomeTurntableBtn::OnDisable() {
    Bus().unRegister(this);
    // Also hides the bubble, so that it is not left half grown when the button is enabled again.
    PauseTipsAnim();
}

void HomeTurntableBtn::OnDestroy() {
    Tweens::Kill(tipTran);
    if (seq.IsActive()) seq.Kill();
    HomeBtn::OnDestroy();
}

void HomeTurntableBtn::UpdateUI() {
    const TurntableController& turntable = TurntableController::instance();
    const int p = turntable.GetCurrentProgress(), m = turntable.GetMaxProgress();
    // A free spin shows a full bar whatever the count. Otherwise the count is capped: 3 of 5 fills
    // 0.6, and 7 of 5 shows as 5/5.
    const int shown = turntable.IsFree() ? m : std::min(p, m);
    progressImg->fillAmount = m > 0 ? static_cast<float>(shown) / static_cast<float>(m) : 1;
    progressText->SetText(fmt::format("{0}/{1}", shown, m));
    UpdateTipText();
}

void HomeTurntableBtn::UpdateTipText() {
    tipText->SetText(Localised(kTipText, TurntableController::instance().GetRemainProgress()));
    tipBubbleRect->SetSizeDelta(LanguageManager::LanguageId() == LanguageManager::kEnglish ? kEnglishBubble
                                                                                           : kOtherBubble);
}

void HomeTurntableBtn::PlayTipsAnim() {
    // Both the first run and a restart grow the bubble from nothing, and with no wins needed it
    // simply stays hidden.
    tipTran->SetLocalScale(0);
    if (TurntableController::instance().GetRemainProgress() <= 0) {
        if (seq.IsActive()) seq.Pause();
        return;
    }
    if (seq.IsActive()) return seq.Restart();
    // One run takes 4.6 seconds: 1 of waiting, 0.3 growing, 3 standing and 0.3 shrinking. Keep()
    // holds the finished sequence so that the branch above can restart it.
    seq = Tweens::Sequence(tipTran)
              .Append(Tweens::Scale(tipTran, 1, kTipScaleSeconds).SetEase(Ease::OutBack).SetDelay(kTipDelay))
              .Append(Tweens::Scale(tipTran, 0, kTipScaleSeconds).SetEase(Ease::InBack).SetDelay(kTipStay))
              .Keep();
}

void HomeTurntableBtn::PauseTipsAnim() {
    if (tipTran) tipTran->SetLocalScale(0);
    if (seq.IsActive()) seq.Pause();
}

void RedPoint_Turntable_Btn::onBadge_Update() { ShowAndSet(TurntableController::instance().IsFree()); }
