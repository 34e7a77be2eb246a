#pragma once

#include <map>

#include "foundation/core/Checked.h"
#include "ui/pages/ASceneComponent.h"
#include "ui/pages/UIData.h"

/// The base of every page. InitEvent runs once, to bind and subscribe; InitView on every open; RemoveView on every
/// close. A closed page is kept, and its subscriptions stay live.
class UIBase : public ASceneComponent {
public:
    Checked<UIData> UiData;
    /// The page's name for analytics.
    std::string EventScene;

    /// What the latest open was handed.
    const Payload& Data() const { return UiData->Data; }

    /// Binds nodes by name, at any depth and active or not. Of two namesakes the later one wins.
    void InitUIComponents(const std::vector<std::string>& names);
    /// A component of a bound node, or with T = Node the node. A name that is not bound logs an error.
    template <class T = Node>
    Ref<T> GetUIComponent(const std::string& cName) const {
        const Ref<Node> bound = Bound(cName);
        return bound ? Utils::Find<T>(bound, "") : nullptr;
    }

    virtual void InitView() {}
    virtual void RemoveView() {}

    /// The page is shown when `cb` runs. An override may keep it in PreloadCb and call PreloadComplete later.
    virtual void Preload(Action cb);
    virtual void PreloadOnce() { isPreloaded = true; }
    void PreloadComplete();
    void PreloadTimeout() { PreloadCb = nullptr; }

    /// At once. An override adds its own clean-up and calls this.
    virtual void Close();
    /// With `ani`, by the close tween of `type`; None stands for the page's own.
    virtual void Close(bool ani, PopupType type);

    virtual Payload GetBackData() const { return Data(); }
    virtual void OnBack() {}
    virtual void PlayShowAni(const Action& ac);
    virtual void PlayHideAni(const Action& ac);

    /// Lifts the page's particles above the pages.
    void OnDepthChanged();

    // For the page manager: after attaching, and after detaching.
    void AddLayer() { InitView(); }
    void RmoveLayer();

protected:
    Action PreloadCb;
    bool isPreloaded = false;

private:
    Ref<Node> Bound(const std::string& cName) const;

    std::map<std::string, Ref<Node>> uiComponents;
};
