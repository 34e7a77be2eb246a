/*
 * Keeps the home page's pass button and its badge in step with PassController. While the button is
 * enabled, the clock event rewrites the countdown, and a change of real progress tweens the bar
 * and picks the progress or the ready look. Button and badge both judge readiness through the
 * static IsReady, so they follow one rule.
 */
#include "events_pass/pass/pages/HomePassBtn.h"

#include "engine/tween/Tweens.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/PassPageTypes.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomePassBtn);
REGISTER_COMPONENT(RedPoint_Pass_Btn);

namespace {

constexpr int kOpenText = 7210;
constexpr float kPopSeconds = 0.5f, kFillSeconds = 0.5f;

PassController& Pass() { return PassController::instance(); }

}  // namespace

void HomePassBtn::Init() {
    HomeBtn::Init();
    // Added in Init rather than OnEnable, and left in place by OnDisable: a hidden button must
    // still hear a new cycle start in order to switch its node back on.
    Pass().OnPassActive.Add(this, [this] {
        ShowTheme();
        node->SetActive(true);
    });
    A_Text->SetLocalScale(0);
    LanguageManager::instance->RegisterLabelText(OpenText, kOpenText);
    ShowTheme();
}

void HomePassBtn::ShowTheme() {
    const std::string theme = fmt::format("Theme{}", Pass().PassTheme());
    for (const Ref<Node>& art : Thems->Children()) art->SetActive(art->name == theme);
}

bool HomePassBtn::IsValid() {
    return GameManager::IsSystemUnlock(SystemUnlockType::Pass, false) &&
           Pass().GetCurrentPassState() == PassState::Activated;
}

void HomePassBtn::OnEnable() {
    Pass().OnTimeChane.Add(this, [this] { RefreshUI(); });
    Pass().OnRealProgressChange.Add(this, [this] { RefreshProgress(); });
    RefreshUI();
    // Sets the bar at once, where RefreshProgress would animate it from whatever it showed when
    // the button was last enabled.
    progressImg->fillAmount = std::min(ProgressValue(), 1.0f);
}

void HomePassBtn::OnDisable() {
    Pass().OnTimeChane.Remove(this);
    Pass().OnRealProgressChange.Remove(this);
}

float HomePassBtn::ProgressValue() {
    const PassProgress* progress = Pass().GetCurrentProgress();
    const auto row = progress ? Pass().GetConfigByProgress(*progress) : nullptr;
    // A missing record, a missing row or a Rate of zero or less counts as no progress, which also
    // keeps the division below away from zero.
    if (!row || row->Rate <= 0) return 0;
    // In floating point, so that points read from a damaged save cannot overflow.
    const double points =
        static_cast<double>(progress->RateProgress) + static_cast<double>(Pass().passData().StagingProgress());
    // Not capped: 30 points, 90 more waiting and a Rate of 100 give 1.2. The bar's callers cap
    // that at 1, while IsReady reads it as a completed level.
    return static_cast<float>(points / row->Rate);
}

// Ready when rewards wait, or when below the top level the waiting points would already complete the level.
bool HomePassBtn::IsReady() {
    const bool settled = Pass().CheckIsMaxLevel() || ProgressValue() < 1;
    return Pass().GetAllCanGetRewardCount() > 0 || !settled;
}

void HomePassBtn::UpdateUI() {
    const bool ready = IsReady();
    ProgressTran->SetActive(!ready);
    OpenTran->SetActive(ready);
    ShowTheme();
}

void RedPoint_Pass_Btn::onBadge_Update() {
    const int claimable = Pass().GetAllCanGetRewardCount();
    if (claimable > 0 && mP_Text) mP_Text->SetText(std::to_string(claimable));
    ShowAndSet(HomePassBtn::IsReady());
}

void HomePassBtn::OnBtnClick() { Pages().PushView(UIConfig::UIPassPage); }

Task HomePassBtn::PlayProgressAnim() {
    // The sequence is not awaited. The task ends after half a second, as long as the bar takes to
    // fill, while the text has yet to shrink back.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(A_Text, 1, kPopSeconds))
        .Append(Tweens::Scale(A_Text, 0, kPopSeconds).SetDelay(kPopSeconds));
    RefreshProgress();
    co_await Seconds(kPopSeconds);
}

void HomePassBtn::RefreshProgress() {
    Tweens::Fill(progressImg, std::min(ProgressValue(), 1.0f), kFillSeconds);
    UpdateUI();
}

void HomePassBtn::RefreshUI() {
    time_text->SetText(PassCountdownText());
    // Runs on enabling and on each clock event, so the button hides itself once the cycle is over.
    if (Pass().GetCurrentPassState() != PassState::Activated) OnHide();
}
