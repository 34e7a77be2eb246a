// The four steps that lead from the first won level, once the home is open, to building and back to play.
#include "engine/tween/Tweens.h"
#include "foundation/inventory/ItemController.h"
#include "home/build/HomeBuildBtn.h"
#include "home/page/UIHomePage.h"
#include "ingame/result/UIGameWinPage3.h"
#include "ingame/tutorial/GuideController.h"
#include "ingame/tutorial/GuideSteps.h"
#include "ingame/tutorial/UIGuidePage.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr Vec2 kQuickBlink{0.3f, 0.3f}, kSlowBlink{2, 0.5f};
constexpr float kGlideSeconds = 0.5f;

/// A node of a page that is shown, found by name at any depth; nothing otherwise.
Ref<Node> OnShownPage(const char* pageName, const char* nodeName) {
    if (!Pages().IsShowView(pageName)) return nullptr;
    return Pages().GetUI(pageName)->node->FindByName(nodeName);
}

/// Moves the pointing finger halfway towards a node, so that it keeps up as the node slides in.
void HalfwayTo(const Ref<UIGuidePage>& page, const Ref<Node>& node) {
    if (!page || !node || !page->FingerCS) return;
    const Ref<Node> finger = page->FingerCS->node;
    finger->SetPosition((finger->Position() + node->Position()) * 0.5f);
}

}  // namespace

void GuideCommondBHStep1::OnEnter() {
    const Ref<UIGameWinPage3> win = Pages().GetUI(UIConfig::UIGameWinPage3).As<UIGameWinPage3>();
    if (!win || !page) return;
    const Ref<AButton> home = page->CopyUIObject<AButton>(win->node->Find("Panel/Group/BackBtn"));
    const Ref<AButton> close = page->CopyUIObject<AButton>(win->node->Find("Panel/closeBtn"));
    if (const Ref<Node> point = win->node->Find("Panel/FinerPoint"); point && page->FingerCS) {
        page->ActiveFingerCS(true, kSlowBlink);
        page->FingerCS->node->SetPosition(point->Position());
    }
    const Action leave = [home, close, win] {
        for (const Ref<AButton>& copy : {home, close}) {
            if (copy) copy->node->Destroy();
        }
        GuideController::instance().ExitAndSaveGuide();
        if (win) win->OnBackBtnClick();
    };
    for (const Ref<AButton>& copy : {home, close}) {
        if (copy) copy->onClick.Add(this, leave);
    }
}

void GuideCommondBHStep1::Destroy() {
    if (page) page->ActiveFingerCS(false, kSlowBlink);
    GuideCommand::Destroy();
}

void GuideCommondBHStep2::OnEnter() {
    entered = true;
    if (!page) return;
    page->ActiveFingerCS(true, kQuickBlink);
    page->ActiveMask(true);
    const Ref<UIHomePage> home = Pages().IsShowView(UIConfig::UIHomePage) ? Pages().GetUI<UIHomePage>() : nullptr;
    const Ref<HomeBuildBtn> build = home ? home->GetHomeBtn<HomeBuildBtn>() : nullptr;
    if (!build || !build->button) return;
    fingerRest = build->FP;
    const Ref<AButton> copy = page->CopyUIObject<AButton>(build->button->node);
    copy->onClick.Add(this, [this, copy, build] {
        if (page) page->ActiveMask(false);
        if (copy) copy->node->Destroy();
        if (build) build->InVokeBtn();
        IsFinish = true;
    });
}

void GuideCommondBHStep2::Update(float /*deltaTime*/) {
    if (entered && !IsFinish) HalfwayTo(page, fingerRest);
}

void GuideCommondBHStep2::Destroy() {
    if (page) page->ActiveFingerCS(false, kSlowBlink);
    GuideCommand::Destroy();
}

void GuideCommondBHStep3::OnEnter() {
    pointed = false;
    if (page) page->ActiveFingerCS(true, kSlowBlink);
}

// The page may still be on its way in when the step begins: the finger goes to its build button once it shows, and
// only a page that has shown can be left.
void GuideCommondBHStep3::Update(float /*deltaTime*/) {
    const bool shown = Pages().IsShowView(UIConfig::UIBuildHomePage);
    if (shown && !pointed && page && page->FingerCS) {
        pointed = true;
        if (const Ref<Node> build = OnShownPage(UIConfig::UIBuildHomePage, "BuildBtn01")) {
            Tweens::Move(page->FingerCS->node, build->Position(), kGlideSeconds);
        }
    }
    if (ItemController::instance().GetItemCount(ItemId::Nutsert) <= 0 || (pointed && !shown)) IsFinish = true;
}

void GuideCommondBHStep4::Init() { startBtn = OnShownPage(UIConfig::UIHomePage, "HomeStartBtn"); }

// The finger carries on from the build step, but the overlay hides it whenever it opens for a step, so it is shown
// again here.
void GuideCommondBHStep4::OnEnter() {
    if (!page || !page->FingerCS || !startBtn) return;
    page->ActiveFingerCS(true, kSlowBlink);
    Tweens::Move(page->FingerCS->node, startBtn->Position(), kGlideSeconds);
}

void GuideCommondBHStep4::Update(float /*deltaTime*/) {
    HalfwayTo(page, startBtn);
    if (!Pages().IsShowView(UIConfig::UIHomePage)) IsFinish = true;
}

void GuideCommondBHStep4::Destroy() {
    if (page) page->ActiveFingerCS(false, kSlowBlink);
    GuideCommand::Destroy();
}
