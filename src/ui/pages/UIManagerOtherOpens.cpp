/*
 * Opens pages by loading on the spot, with a tween of the caller's choice, or from a back stack.
 * ShowView takes the instance that PreloadView left in preloadMap and makes a page of it, whereas
 * ShowViewAsync goes through the shared Open. PopView drops the top page and may reopen the one
 * below through ShowViewAsync.
 */
#include "engine/assets/Assets.h"
#include "ui/pages/UIManager.h"
#include "ui/pages/UIPopup.h"

void UIManager::ShowView(PageKey key, Payload data) {
    const auto row = UIController.GetUIData(key.id);
    if (!row || loadingMap.contains(key.id) || !CanMake(*row)) return;
    row->Data = std::move(data);
    PreloadView(key, nullptr);
    Ref<UIBase> page = GetUI(key);
    // The slot is emptied because Create turns the instance into the page or destroys it. A failed
    // load leaves no slot, and the show ends below.
    if (!page && preloadMap.contains(key.id)) page = Create(row, preloadMap.extract(key.id).mapped());
    if (!page) return;
    page->Preload([this, page] {
        LogManager::Log("open = " + page->UiData->ClassName);
        if (page->node->Parent()) return page->InitView();
        uiLayer.AddLayer(page);
        page->AddLayer();
        UIPopup::AddPopup(page, nullptr);
    });
}

void UIManager::ShowViewAsync(PageKey page, Payload data, PopupType popupType, Action ac) {
    const auto row = UIController.GetUIData(page.id);
    if (!row) return;
    if (HasUI(page)) LogManager::Log((IsShowView(page) ? "open1 = " : "open2 = ") + row->ClassName);
    Open(row, std::move(data), popupType, ac);
}

void UIManager::PreloadView(PageKey page, const Action& cb) {
    const auto row = UIController.GetUIData(page.id);
    if (row && !HasUI(page) && !preloadMap.contains(page.id)) {
        Guarded([&] {
            const Ref<Node> instance = Assets::Load<Template>(row->TemplatePath)->Instantiate();
            instance->SetActive(false);
            preloadMap[page.id] = instance;
        });
    }
    if (cb) cb();
}

void UIManager::PopView(Action ac) {
    std::erase(UIStack, nullptr);
    if (UIStack.empty()) return;
    const Ref<UIBase> popped = UIStack.back();
    UIStack.pop_back();
    // Read before OnBack, which may close or destroy the popped page.
    const Payload backData = popped->GetBackData();
    const bool wasPanel = popped->UiData->LayerType == LayerType::Panel;
    popped->OnBack();
    // After a panel the page below is not opened again, and `ac` does not run.
    if (wasPanel || UIStack.empty()) return;

    const UIData& below = *UIStack.back()->UiData;
    // A page whose record says RightToLeft comes back LeftToRight, and BottomToTop comes back
    // TopToBottom; the other types stay as they are.
    const PopupType mirrored = below.PopupType == PopupType::RightToLeft   ? PopupType::LeftToRight
                               : below.PopupType == PopupType::BottomToTop ? PopupType::TopToBottom
                                                                           : below.PopupType;
    LogManager::Log("popupType=>" + EnumName(mirrored) + " ui=>" + below.ClassName);
    ShowViewAsync(below.ID, backData, mirrored, std::move(ac));
}
