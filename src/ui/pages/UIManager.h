#pragma once

#include <set>

#include "engine/scene/Template.h"
#include "ui/pages/UIConfig.h"
#include "ui/pages/UIController.h"
#include "ui/pages/UILayer.h"

/// A page, by its registry id or by its name.
struct PageKey {
    PageKey(int number) : id(number) {}
    PageKey(const char* name) : id(UIConfig::GetId(name)) {}
    PageKey(const std::string& name) : id(UIConfig::GetId(name)) {}

    int id;
};

/// Opens and closes pages. A page is made on its first open and reused after that.
class UIManager : public Singleton<UIManager> {
public:
    ::UIController UIController;
    UILayer uiLayer;

    void Init(const Ref<Node>& root);

    /// `ac` runs after InitView, as the open tween starts. It is dropped when the page is shown already (then only
    /// InitView runs again) and when its first load is still in flight (then the whole push is ignored).
    void PushView(PageKey page, Payload data = {}, Action ac = nullptr);
    void CloseView(PageKey page, bool ani = false, PopupType type = PopupType::None);
    void DestroyView(PageKey page);

    /// Shown or closed; nothing before its first open.
    Ref<UIBase> GetUI(PageKey page) const { return openMap.contains(page.id) ? openMap.at(page.id) : nullptr; }
    template <class T>
    Ref<T> GetUI() const {
        return GetUI(TypeName(typeid(T))).template As<T>();
    }
    bool HasUI(PageKey page) const { return static_cast<bool>(GetUI(page)); }
    bool IsShowView(PageKey page) const { return HasUI(page) && GetUI(page)->node->Parent(); }
    /// True while its first load is in flight.
    bool IsLoading(PageKey page) const { return loadingMap.contains(page.id); }
    /// Over all layers, lowest first.
    std::vector<Ref<UIBase>> ShownPages() const;
    /// After a push: waits until that page has been shown and closed again, or has failed to load.
    Wait UntilClosed(PageKey page);

    // The two loading covers count their opens, and close themselves after a few seconds at the latest.
    void OpenLoading() { OpenCover(UIConfig::UILoadingPage); }
    void CloseLoading() { CloseCover(UIConfig::UILoadingPage); }
    void OpenLoadingScene() { OpenCover(UIConfig::UILoadingScenePage); }
    void CloseLoadingScene() { CloseCover(UIConfig::UILoadingScenePage); }

    // Other ways to open, and a back stack. No feature uses them at present.
    void CloseAllView(int ignoreId) { uiLayer.CloseLayerAll(ignoreId); }
    /// Loads the template there and then.
    void ShowView(PageKey page, Payload data = {});
    void ShowViewAsync(PageKey page, Payload data, PopupType popupType, Action ac = nullptr);
    void PreloadView(PageKey page, const Action& cb);
    void PopView(Action ac = nullptr);
    void ClearViewStack() { UIStack.clear(); }
    std::vector<Ref<UIBase>> UIStack;

private:
    void Open(Checked<UIData> row, Payload data, PopupType type, const Action& ac);
    static bool CanMake(const UIData& row);
    /// Nothing, and the instance is gone, when the row's class is no page.
    Ref<UIBase> Create(Checked<UIData> row, const Ref<Node>& instance);
    void Show(const Ref<UIBase>& page, PopupType type, const Action& ac);
    void Detach(const Ref<UIBase>& page);
    void OpenCover(PageKey cover);
    void CloseCover(PageKey cover);

    std::map<int, Ref<UIBase>> openMap;
    std::map<int, Ref<Node>> preloadMap;
    std::set<int> loadingMap;
    /// Covers that were told to close before their template had arrived.
    std::set<int> closeOnArrival;
};

inline UIManager& Pages() { return UIManager::instance(); }

/// Shows a short message that fades by itself.
inline void Toast(std::string text) { Pages().PushView(UIConfig::UITipsPage, std::move(text)); }
