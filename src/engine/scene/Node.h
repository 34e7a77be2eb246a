#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

/// A thing in the scene. It owns its children and its components; everyone else holds a Ref.
class Node final : public Transform {
public:
    std::string name;
    int layer = Layers::kDefault;

    /// An empty, active node, on its parent's layer.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
    /// Refs to this node and all below it test false on return; the memory goes at the end of the frame.
    void Destroy();
    /// Lets this root survive scene loads.
    void KeepAcrossScenes() { kept_ = true; }

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Ref<Node> Parent() const { return parent_; }
    /// No parent makes it a root of the scene. It becomes the last child.
    void SetParent(const Ref<Node>& parent, bool keepWorldPose = true);
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Nothing for an index out of range.
    Ref<Node> Child(int index) const;
    /// A copy of the list, so the caller may add and remove children while it walks.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Follows a path of child names, such as "Panel/Title". Inactive nodes count.
    Ref<Node> Find(std::string_view path);
    /// The first node of that name at any depth, this one included.
    Ref<Node> FindByName(std::string_view wanted);
    /// The names from below `ancestor`, or from the root, down to this node.
    std::string Path(const Node* ancestor = nullptr) const;

    template <class T>
    Ref<T> Add() {
        return Add(std::make_unique<T>()).template As<T>();
    }
    Ref<Component> Add(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The component on the node at a path; nothing when either is missing.
    template <class T>
    Ref<T> Get(std::string_view path) {
        const Ref<Node> found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    /// Searches this node, then its ancestors.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParent<T>();
    }
    /// Searches this node and all below it, parents before children.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        Walk([&](Node& each) {
            if (&each != this && !includeInactive && !each.active_) return false;
            for (const auto& component : each.components_) {
                if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
            return true;
        });
        return found;
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) {
        const std::vector<Ref<T>> found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Visits this node and, wherever `visit` answers true, the children. It must not change the tree.
    template <class Visitor>
    void Walk(Visitor&& visit) {
        if (!visit(*this)) return;
        for (const auto& child : children_) child->Walk(visit);
    }
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Adds a child to a tree that is not in the scene yet: a template, or a clone in the making.
    Node& AddDormantChild();
    /// Puts such a tree into the scene and wakes it.
    static Ref<Node> Adopt(std::unique_ptr<Node> tree, const Ref<Node>& parent);

private:
    friend class Component;
    friend class Scene;

    const Transform* ParentTransform() const override { return parent_; }
    void InvalidateChildren() override;
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    void Attach(std::unique_ptr<Node> self, Node* parent);
    void RefreshActivity();
    void Discard(Component& component);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool kept_ = false;
    bool destroying_ = false;
};
