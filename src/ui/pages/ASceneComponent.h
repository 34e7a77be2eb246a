#pragma once

#include "engine/scene/Fields.h"
#include "foundation/util/Utils.h"

/// The base of pages and list widgets. Its timers and subscriptions end with it.
class ASceneComponent : public Component {
public:
    /// Once, on first activation.
    virtual void InitEvent() {}
    virtual void DestroyView();

    /// The component, or with T = Node the node, at a path below this one. A missing one logs an error.
    template <class T = Node>
    Ref<T> Child(std::string_view path) const {
        return Utils::FindAndGetComponent<T>(node, path);
    }
    /// Gives the button at a path below this node its click callback. A missing one logs an error.
    void OnClick(std::string_view path, Action action) const;

protected:
    void OnCreate() override { InitEvent(); }
    void OnDestroy() override;
};
