#include "events_pass/pass/pages/HomePassBtn.h"

#include "engine/tween/Tweens.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/PassPageTypes.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomePassBtn);

namespace {

constexpr int kOpenText = 7210;
constexpr float kPopSeconds = 0.5f, kFillSeconds = 0.5f;

PassController& Pass() { return PassController::instance(); }

}  // namespace

void HomePassBtn::Init() {
    HomeBtn::Init();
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
    progressImg->fillAmount = std::min(ProgressValue(), 1.0f);
}

void HomePassBtn::OnDisable() {
    Pass().OnTimeChane.Remove(this);
    Pass().OnRealProgressChange.Remove(this);
}

float HomePassBtn::ProgressValue() {
    const PassProgress* progress = Pass().GetCurrentProgress();
    const auto row = progress ? Pass().GetConfigByProgress(*progress) : nullptr;
    if (!row || row->Rate <= 0) return 0;
    // In floating point, so that points read from a damaged save cannot overflow.
    const double points =
        static_cast<double>(progress->RateProgress) + static_cast<double>(Pass().passData().StagingProgress());
    return static_cast<float>(points / row->Rate);
}

// Ready, with a badge that counts them, when rewards wait; or when below the top level the waiting
// points would already complete the level.
void HomePassBtn::UpdateUI() {
    const int claimable = Pass().GetAllCanGetRewardCount();
    const bool settled = Pass().CheckIsMaxLevel() || ProgressValue() < 1;
    const bool ready = claimable > 0 || !settled;
    ProgressTran->SetActive(!ready);
    OpenTran->SetActive(ready);
    if (const Ref<Node> badge = node->Find("RedPoint")) {
        badge->SetActive(claimable > 0);
        if (const Ref<Label> count = badge->GetInChildren<Label>()) count->SetText(std::to_string(claimable));
    }
    ShowTheme();
}

void HomePassBtn::OnBtnClick() { Pages().PushView(UIConfig::UIPassPage); }

Task HomePassBtn::PlayProgressAnim() {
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
    if (Pass().GetCurrentPassState() != PassState::Activated) OnHide();
}
