/*
 * Takes a page from a push to its layer and back. Open reuses a page kept in openMap or loads its
 * template; Create then builds the page, Preload may delay it, and Show attaches, fills and
 * animates it. CloseView detaches a page but keeps it in openMap, unless its record says to
 * destroy it. loadingMap holds the ids whose first load is in flight. A first open blocks the
 * screen before the load, and Show or a failed load lifts the block.
 */
#include "ui/pages/UIManager.h"

#include "foundation/assets/AdrResManager.h"
#include "foundation/time/TimerManager.h"
#include "ui/pages/LoadingPages.h"
#include "ui/pages/UIPopup.h"

namespace {

void Unblock() { Bus().Publish(EventId_ScreenUnblock); }

}  // namespace

void UIManager::Init(const Ref<Node>& root) {
    uiLayer.InitLayer(root);
    UIController.Init();
    TimerManager::instance();
    Bus();
}

void UIManager::PushView(PageKey page, Payload data, Action ac) {
    if (const auto row = UIController.GetUIData(page.id)) Open(row, std::move(data), row->PopupType, ac);
}

void UIManager::Open(Checked<UIData> row, Payload data, PopupType type, const Action& ac) {
    // Tested before the record is written, so a load in flight keeps the data of its own push.
    if (loadingMap.contains(row->ID)) return;
    row->Data = std::move(data);
    if (const Ref<UIBase> page = GetUI(row->ID)) {
        return page->Preload([=, this] {
            LogManager::Log("open = " + row->ClassName);
            // A page that is shown only draws itself anew, where it stands.
            if (page->node->Parent()) return page->InitView();
            Bus().Publish(EventId_ScreenBlock);
            Show(page, type, ac);
        });
    }
    if (!CanMake(*row)) return;

    // Set before the load starts, because what follows the load clears it: Create on success,
    // giveUp on failure.
    loadingMap.insert(row->ID);
    Bus().Publish(EventId_ScreenBlock);
    const Action giveUp = [this, row] {
        loadingMap.erase(row->ID);
        Unblock();
    };
    const auto arrived = [=, this](const std::shared_ptr<Asset>& asset) {
        const auto* pageTemplate = dynamic_cast<const Template*>(asset.get());
        const Ref<UIBase> page = pageTemplate ? Create(row, pageTemplate->Instantiate()) : nullptr;
        if (!page) return giveUp();
        page->Preload([=, this] {
            // Another push may have shown the page while its preload was still pending.
            if (!page->node->Parent()) Show(page, type, ac);
        });
    };
    AdrResManager::LoadAssetAsync(row->TemplatePath, arrived, giveUp);
}

bool UIManager::CanMake(const UIData& row) {
    // Every page has its row from the start, but only those that have been written have a class.
    if (ComponentTypes::Has(row.ClassName)) return true;
    LogManager::LogError(fmt::format("{} cannot open: there is no such page yet", row.ClassName));
    return false;
}

Ref<UIBase> UIManager::Create(Checked<UIData> row, const Ref<Node>& instance) {
    instance->SetActive(false);
    // A template may hold its page, to set the page's fields; it has then woken, and bound, with the template.
    Ref<UIBase> page;
    for (const auto& component : instance->Components()) {
        if (ComponentTypes::Is(*component, row->ClassName)) page = dynamic_cast<UIBase*>(component.get());
    }
    if (!page) Guarded([&] { page = instance->Add(ComponentTypes::Create(row->ClassName)).As<UIBase>(); });
    if (!page) {
        LogManager::LogError(fmt::format("{} cannot open: its class is no page", row->ClassName));
        instance->Destroy();
        return nullptr;
    }
    // The record is in place before the node turns active, so code run by the activation can read
    // UiData.
    page->UiData = row;
    instance->SetActive(true);
    openMap[row->ID] = page;
    loadingMap.erase(row->ID);
    return page;
}

void UIManager::Show(const Ref<UIBase>& page, PopupType type, const Action& ac) {
    // AddLayerAsync resets place and scale, so it must come before AddPopup sets the start values
    // of the tween. InitView runs between the two and may close or destroy its own page, hence the
    // second test of `page`.
    uiLayer.AddLayerAsync(page, type, Unblock);
    Guarded([&] { page->AddLayer(); });
    if (page) UIPopup::AddPopup(page, type, nullptr);
    if (ac) ac();
}

void UIManager::CloseView(PageKey key, bool ani, PopupType type) {
    const Ref<UIBase> page = GetUI(key);
    if (!page) return;
    const Action close = [this, page] {
        Detach(page);
        if (page && page->UiData->IsDestroy) DestroyView(page->UiData->ID);
    };
    if (!ani) return close();
    Bus().Publish(EventId_ScreenBlock);
    UIPopup::RemovePopup(page, type == PopupType::None ? page->UiData->PopupType : type, [close] {
        close();
        Unblock();
    });
}

void UIManager::Detach(const Ref<UIBase>& page) {
    uiLayer.RemoveLayer(page);
    // Runs even for a page on no layer, so closing one that is still preloading drops its pending
    // show.
    Guarded([&] { page->RmoveLayer(); });
}

void UIManager::DestroyView(PageKey key) {
    const Ref<UIBase> page = GetUI(key);
    if (!page) return;
    if (page->node->Parent()) Detach(page);
    openMap.erase(key.id);
    page->node->Destroy();
}

std::vector<Ref<UIBase>> UIManager::ShownPages() const {
    std::vector<Ref<UIBase>> pages;
    for (const LayerType type : {LayerType::Scene, LayerType::Sole, LayerType::Panel, LayerType::Loading}) {
        std::ranges::copy(uiLayer.PagesOn(type), std::back_inserter(pages));
    }
    return pages;
}

Wait UIManager::UntilClosed(PageKey page) {
    // While the template loads, the page is not shown yet; without the first test the wait would
    // end at once.
    return Until([this, page] { return !loadingMap.contains(page.id) && !IsShowView(page); });
}

void UIManager::OpenCover(PageKey cover) {
    // A new open cancels a close that is still waiting, or one that a failed load left behind.
    closeOnArrival.erase(cover.id);
    PushView(cover, {}, [this, cover] {
        if (closeOnArrival.erase(cover.id)) CloseCover(cover);
    });
}

void UIManager::CloseCover(PageKey cover) {
    // While cover 3000 loads there is no page to close, so its id is noted. The callback from
    // OpenCover finds it there after Show and closes the cover.
    if (loadingMap.contains(cover.id)) closeOnArrival.insert(cover.id);
    if (const Ref<UILoadingPage> page = GetUI(cover).As<UILoadingPage>()) page->CloseLoading();
}
