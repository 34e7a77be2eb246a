/*
 * Keeps the home page's build button in step with the unlock level and the nuts owned. Init
 * gathers a grey effect for each graphic, then either clears the locked look or shows the lock
 * with the level needed. A tap checks the lock again, so a button drawn as locked still opens the
 * page once the level is reached.
 */
#include "home/build/HomeBuildBtn.h"

#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "home/decoration/BuildHomeController.h"
#include "home/page/UIHomePage.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeBuildBtn);

namespace {

constexpr int kLockedTip = 61;

bool IsOpen() { return GameManager::IsSystemUnlock(SystemUnlockType::Build, false); }
int OpensAt() { return GameManager::GetSystemUnlockLevel(SystemUnlockType::Build); }

}  // namespace

void HomeBuildBtn::Init() {
    HomeBtn::Init();
    // Gathered before the lock is checked, because UnlockAnim walks this list to take the grey
    // away.
    for (const Ref<Graphic>& graphic : node->GetAllInChildren<Graphic>())
        effects.push_back(graphic->node->GetOrAdd<GreyEffect>());
    if (IsOpen()) return UnlockAnim();
    for (const Ref<GreyEffect>& effect : effects) effect->SetEnabled(true);
    if (Lock) Lock->SetActive(true);
    if (LockTest) LockTest->SetText("LV" + std::to_string(OpensAt()));
}

void HomeBuildBtn::UnlockAnim() {
    for (const Ref<GreyEffect>& effect : effects) {
        if (effect) effect->SetEnabled(false);
    }
    if (Lock) Lock->SetActive(false);
}

// The dot keeps up with every nut won or spent, while the page shows.
void HomeBuildBtn::OnUpdate() {
    if (!redDot) return;
    BuildHomeController& houses = BuildHomeController::instance();
    // Owning exactly the cost is enough: with 30 needed, 30 nuts show the dot and 29 do not. Until
    // the houses have loaded it stays off.
    redDot->SetActive(houses.LoadFinish() && IsOpen() &&
                      ItemController::instance().GetItemCount(ItemId::Nutsert) >=
                          houses.GetCurrentHomeUpgradNeedCost());
}

void HomeBuildBtn::OnBtnClick() {
    if (!IsOpen()) {
        Toast(Localised(kLockedTip, OpensAt()));
        return;
    }
    Run(Open());
}

Task HomeBuildBtn::Open() {
    // The home page finishes its way out before the new page is pushed; without a home page the
    // push comes at once.
    if (const Ref<UIHomePage> home = Pages().GetUI<UIHomePage>()) co_await home->PlayTransitionOut();
    Pages().PushView(UIConfig::UIBuildHomePage);
}

Task HomeBuildBtn::GMInBuild() {
    if (const Ref<UIHomePage> home = Pages().GetUI<UIHomePage>()) co_await home->PlayTransitionOut();
    Pages().PushView(UIConfig::UIBuildHomePage);
    co_await Until([] { return Pages().IsShowView(UIConfig::UIBuildHomePage); });
}
