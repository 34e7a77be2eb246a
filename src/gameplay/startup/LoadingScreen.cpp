/*
 * Shows start-up progress as a bar and a percentage, and picks the logo for the language. Progress
 * events reach the LoadingManager, which passes them to the page while it has one. The page eases
 * towards each new value, and the first value of 1 or more closes it for good.
 */
#include "gameplay/startup/LoadingScreen.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(AppEnterPage);
REGISTER_COMPONENT(LoadingManager);
REGISTER_COMPONENT(AppEnterLanguage);

namespace {

constexpr float kChaseSeconds = 4, kFinishSeconds = 0.1f;
/// The screen stays a moment after it is full.
constexpr float kLingerSeconds = kFinishSeconds + 0.1f;

}  // namespace

void AppEnterPage::OnEnable() { Show(0); }

void AppEnterPage::Show(float value) {
    progress = value;
    if (percentTest) percentTest->SetText(fmt::format("{:.0f}%", progress * 100));
    if (scrollbar) scrollbar->fillAmount = progress;
}

void AppEnterPage::SetProgress(float percent) {
    // Once finished, later reports are ignored, so the closing steps run a single time.
    if (isDone) return;
    // The old tween stops first, or two would write the bar at once. The new one starts from what
    // is shown: at 0.3, a report of 0.5 eases on from 0.3 without a jump.
    tweener.Kill();
    const bool finished = percent >= 1;
    tweener = Tweens::Value(this, progress, percent, finished ? kFinishSeconds : kChaseSeconds,
                            [this](float value) { Show(value); });
    if (!finished) return;
    isDone = true;
    Run(CloseSoon());
    if (GlobalConfig::isGM) Pages().PushView(UIConfig::UIGMPage);
    LogManager::LogWarning(
        fmt::format("Loading页面关闭 {}", Time::RealNow() - static_cast<double>(GlobalConfig::LastLoadingTime)));
    GlobalConfig::LastLoadingTime_ShowLevel = GlobalConfig::LastLoadingTime_TouchNail =
        static_cast<float>(Time::RealNow());
}

Task AppEnterPage::CloseSoon() {
    // 0.2 s in all, so the 0.1 s finishing tween can fill the bar before the page goes.
    co_await Seconds(kLingerSeconds);
    node->Destroy();
}

void LoadingManager::OnCreate() {
    instance = this;
    node->KeepAcrossScenes();
    Bus().Register(EventId_Loading_SetProgress, this, [this](const Payload& percent) {
        if (appEnterPage) appEnterPage->SetProgress(percent.As<float>());
    });
}

int AppEnterLanguage::LogoLanguage() {
    // An id of -1 means that no language has been chosen yet.
    const int chosen = LanguageManager::LanguageId();
    return chosen == -1 ? LanguageManager::SystemLanguageId() : chosen;
}

void AppEnterLanguage::OnEnable() {
    // An empty list has to stop here, as the clamp below would get an upper bound of -1 under its
    // lower bound of 0. With three logos, any id above 2 takes the last one.
    if (!logoImg || logoSps.empty()) return;
    logoImg->sprite = logoSps[static_cast<size_t>(std::clamp(LogoLanguage(), 0, static_cast<int>(logoSps.size()) - 1))];
    logoImg->SetNativeSize();
}
