/*
 * Keeps the ownership tree of nodes and the activity flags that decide when component hooks run. A
 * tree can be built outside the scene, where its nodes stay inactive; Adopt then marks it as in
 * the scene, attaches it and refreshes its activity. Moving a node is a Detach followed by an
 * Attach, and destroying one hands the detached tree to Scene, which frees it later. Since hooks
 * may change the tree, the code that calls them works from lists of Refs gathered beforehand and
 * tests each Ref before use.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    auto node = std::make_unique<Node>();
    node->name = std::move(name);
    if (parent) node->layer = parent->layer;
    return Adopt(std::move(node), parent);
}

Node& Node::AddDormantChild() {
    Node& child = *children_.emplace_back(std::make_unique<Node>());
    child.parent_ = this;
    child.layer = layer;
    return child;
}

Ref<Node> Node::Adopt(std::unique_ptr<Node> tree, const Ref<Node>& parent) {
    const Ref<Node> root = tree.get();
    // RefreshActivity treats a node outside the scene as inactive, so the whole tree is marked
    // before it is woken.
    root->Walk([](Node& each) { return each.inScene_ = true; });
    root->Attach(std::move(tree), parent.Get());
    root->RefreshActivity();
    return root;
}

// A second call, for instance from a hook that runs during the first, returns at once, as does a
// call on a node outside the scene.
void Node::Destroy() {
    if (!inScene_ || std::exchange(destroying_, true)) return;
    // The hooks run while the tree is still whole and attached; only afterwards do the Refs go
    // dead.
    for (const Ref<Component>& component : GetAllInChildren<Component>(true)) {
        if (component) component->Finish();
    }
    // One of the hooks may have destroyed an ancestor, and this node with it.
    if (!IsAlive()) return;
    Walk([](Node& each) {
        each.destroying_ = true;
        each.activeInHierarchy_ = false;
        for (const auto& component : each.components_) component->EndLife();
        each.EndLife();
        return true;
    });
    Scene::Bury(Detach());
}

void Node::SetActive(bool active) {
    if (std::exchange(active_, active) != active) RefreshActivity();
}

void Node::RefreshActivity() {
    // All flags change before any hook runs, so a hook sees the whole tree in its new state.
    std::vector<Ref<Component>> affected;
    Walk([&](Node& each) {
        const bool active = each.active_ && each.inScene_ && (!each.parent_ || each.parent_->activeInHierarchy_);
        // Walk visits parents first, so the parent's flag is already up to date here. If this
        // node's flag does not change, nothing below it can change either, and the walk skips its
        // children.
        if (std::exchange(each.activeInHierarchy_, active) == active) return false;
        for (const auto& component : each.components_) affected.emplace_back(component.get());
        return true;
    });
    for (const Ref<Component>& component : affected) {
        if (component) component->Sync();
    }
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldPose) {
    if (!inScene_) throw std::logic_error(name + " belongs to a template and cannot be moved");
    if (parent && parent->IsInside(*this)) throw std::logic_error(name + " cannot become its own descendant");
    // World values depend on the current parent, so they are read before the node is detached.
    const Vec3 position = Position(), scale = WorldScale();
    const Vec2 size = Size();
    const Quat rotation = Rotation();

    Attach(Detach(), parent.Get());
    if (keepWorldPose) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // World scale 6 under a parent of scale 2 becomes local scale 3. If the parent is flat
        // along an axis there is nothing to divide by, and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
        SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActivity();
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const { return parent_ ? parent_->children_ : Scene::Roots(); }

// The pointer is moved out before its slot is erased, or the erase would free the node. `parent_`
// is cleared last because Siblings depends on it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::Attach(std::unique_ptr<Node> self, Node* parent) {
    // Siblings picks the list by `parent_`, so this must be set first.
    parent_ = parent;
    Siblings().push_back(std::move(self));
    Invalidate();
}

void Node::InvalidateChildren() {
    for (const auto& child : children_) child->Invalidate();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr; }

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> result;
    result.reserve(children_.size());
    for (const auto& child : children_) result.emplace_back(child.get());
    return result;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// An index out of range is clamped to the nearest end. In A B C D, moving A to 2 gives B C A D,
// and moving D to 1 gives A D B C; the nodes in between keep their order.
void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

// Takes one step per call and passes on the rest: "Panel/Title" looks for Title below Panel, and
// "../Title" looks below the parent.
Ref<Node> Node::Find(std::string_view path) {
    if (path.empty() || path == ".") return this;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first == "..") return parent_ ? parent_->Find(rest) : nullptr;
    for (const auto& child : children_) {
        // Siblings may share a name, so a dead end in one goes on to the next.
        if (child->name != first) continue;
        if (Ref<Node> found = child->Find(rest)) return found;
    }
    return nullptr;
}

// Goes depth first, so a match deep below the first child comes before the second child itself.
Ref<Node> Node::FindByName(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : children_) {
        if (Ref<Node> found = child->FindByName(wanted)) return found;
    }
    return nullptr;
}

std::string Node::Path(const Node* ancestor) const {
    if (this == ancestor) return "";
    return !parent_ || parent_ == ancestor ? name : parent_->Path(ancestor) + "/" + name;
}

Ref<Component> Node::Add(std::unique_ptr<Component> component) {
    const Ref<Component> added = components_.emplace_back(std::move(component)).get();
    // The hooks that Sync may call can use `node`, so it is set first.
    added->node = this;
    added->Sync();
    return added;
}

void Node::Discard(Component& component) {
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Refs go dead now, but Scene keeps the memory, so `component` remains a valid reference until
    // the end of the frame.
    component.EndLife();
    Scene::Bury(std::move(*place));
    components_.erase(place);
}
