/*
 * Keeps a loading page up until its time runs out or its count of users falls to zero. InitView
 * restarts the timer and adds one to LoadingNum, CloseLoading takes one off, and OnUpdate closes
 * the page at the time limit whatever the count. The scene page adds moving dots.
 */
#include "ui/pages/LoadingPages.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(UILoadingPage);
REGISTER_COMPONENT(UILoadingScenePage);

void UILoadingPage::InitView() {
    constexpr float kUsualSeconds = 5;
    duration = Data().Is<int>()      ? static_cast<float>(Data().As<int>())
               : Data().Is<double>() ? static_cast<float>(Data().As<double>())
                                     : Data().Or(kUsualSeconds);
    timer = 0;
    ++LoadingNum;
}

void UILoadingPage::OnUpdate() {
    timer += Time::Delta();
    if (duration <= timer) Close();
}

void UILoadingPage::CloseLoading() {
    // After two InitView calls, the first CloseLoading leaves 1 and the page stays.
    if (--LoadingNum <= 0) Close();
}

void UILoadingPage::Close() {
    UIBase::Close();
    LoadingNum = 0;
}

void UILoadingScenePage::InitEvent() { loadingTxt = Child<Label>("Text (Label)"); }

void UILoadingScenePage::InitView() {
    UILoadingPage::InitView();
    loadingTimer = 0;
}

void UILoadingScenePage::OnUpdate() {
    constexpr float loadingDuration = 0.5f;
    constexpr int kMostDots = 4;
    UILoadingPage::OnUpdate();
    loadingTimer += Time::Delta();
    if (loadingTimer <= loadingDuration) return;
    loadingTimer = 0;
    // The index runs 0 to 3 and wraps, so the text shows one to four dots.
    loadingDotIndex = (loadingDotIndex + 1) % kMostDots;
    loadingTxt->SetText("Loading" + std::string(loadingDotIndex + 1, '.'));
}
