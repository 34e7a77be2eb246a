/*
 * Carries a page through its opens and closes on behalf of the page manager. Preload stores the
 * callback that shows the page and PreloadComplete fires it. Both forms of Close go back through
 * the manager, which ends in RmoveLayer and so in RemoveView.
 */
#include "ui/pages/UIBase.h"

#include "engine/animation/Particles.h"
#include "ui/pages/UIManager.h"

void UIBase::InitUIComponents(const std::vector<std::string>& names) {
    node->Walk([&](Node& each) {
        if (std::ranges::count(names, each.name) > 0) uiComponents[each.name] = &each;
        return true;
    });
}

Ref<Node> UIBase::Bound(const std::string& cName) const {
    if (uiComponents.contains(cName)) return uiComponents.at(cName);
    LogManager::LogError("No UI component found with name: " + cName);
    return nullptr;
}

void UIBase::Preload(Action cb) {
    PreloadCb = std::move(cb);
    PreloadComplete();
}

void UIBase::PreloadComplete() {
    // The callback is taken out before it runs, so a second completion shows nothing.
    // PreloadTimeout and RmoveLayer empty it as well, which cancels a show that is still pending.
    if (const Action show = std::exchange(PreloadCb, nullptr)) show();
    if (!isPreloaded) PreloadOnce();
}

void UIBase::Close() { Pages().CloseView(UiData->ID, false, PopupType::None); }

void UIBase::Close(bool ani, PopupType type) { Pages().CloseView(UiData->ID, ani, type); }

void UIBase::PlayShowAni(const Action& ac) {
    if (ac) ac();
}

void UIBase::PlayHideAni(const Action& ac) {
    if (ac) ac();
}

void UIBase::OnDepthChanged() {
    constexpr int kAbovePages = 100;
    for (const Ref<Particles>& particles : node->GetAllInChildren<Particles>(true))
        particles->sortingOrder = kAbovePages;
}

void UIBase::RmoveLayer() {
    PreloadCb = nullptr;
    RemoveView();
}
