/*
 * Flattens the node trees under root canvases into ordered lists, one of graphics to draw and one
 * of nodes that take the pointer. Both come from the same walk, which hands a CanvasState down the
 * tree and lets the modifiers on each node change it, so drawing and hit testing agree on masks
 * and order. Hit searches the second list from the top. LayOut is a separate pass over the same
 * trees that lets layouts place their nodes.
 */
#include "engine/canvas/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(Canvas);

namespace {

/// A fingertip's width: a smaller control is hit as if it were this large.
constexpr float kSmallestTarget = 88;

using Collector = void (*)(Node&, const CanvasState&, std::vector<Canvas::Item>&);

// The state is passed by value, so a node's changes reach its own subtree but not its siblings.
// All modifiers of a node run before it is collected, which makes them apply to the node itself
// whatever the order of its components.
void Walk(Node& node, CanvasState state, Collector collect, std::vector<Canvas::Item>& items) {
    if (!node.IsActive()) return;
    for (const auto& component : node.Components()) {
        const auto* modifier = dynamic_cast<const CanvasModifier*>(component.get());
        if (modifier && component->IsLive()) modifier->Modify(state);
    }
    collect(node, state, items);
    for (const auto& child : node.OwnedChildren()) Walk(*child, state, collect, items);
}

std::vector<Canvas::Item> Gather(Collector collect) {
    std::vector<Canvas::Item> items;
    const CanvasState whole{.toScreen = Canvas::WorldToScreen(), .clip = {Vec2(0), Screen::Size()}};
    for (const auto& root : Scene::Roots()) {
        if (root->Get<Canvas>()) Walk(*root, whole, collect, items);
    }
    // Must be stable: items of equal order keep the order of the walk, in which a parent comes
    // before its children and a later sibling lies on top.
    std::ranges::stable_sort(items, {}, &Canvas::Item::order);
    return items;
}

void CollectGraphics(Node& node, const CanvasState& state, std::vector<Canvas::Item>& items) {
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsLive()) continue;
        items.push_back({state, graphic});
        // An order of 0 means that the graphic keeps the one inherited from its branch; another
        // value replaces it for this graphic alone.
        if (graphic->sortingOrder != 0) items.back().order = graphic->sortingOrder;
    }
}

void CollectTargets(Node& node, const CanvasState& state, std::vector<Canvas::Item>& items) {
    const auto takesPointer = [](const std::unique_ptr<Component>& component) {
        if (!component->IsLive()) return false;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->raycastTarget) {
            return true;
        }
        return dynamic_cast<PointerHandler*>(component.get()) || dynamic_cast<DragHandler*>(component.get());
    };
    // The node is listed once, however many of its components take the pointer.
    if (state.takesPointer && std::ranges::any_of(node.Components(), takesPointer)) {
        items.push_back({state, nullptr, &node});
    }
}

bool Covers(const Node& node, Vec2 screen) {
    // Tested first, since the enlargement below would give even a node without any area something
    // to hit.
    if (Canvas::ScreenRect(node).IsEmpty()) return false;
    const Rect rect = node.LocalRect();
    // Only a node with a pointer handler is enlarged, and each side by itself: a button of 40 by
    // 120 is tested as 88 by 120 around the same centre.
    const Vec2 half = glm::max(rect.Size(), EventSystem::HandlerOn<PointerHandler>(node) ? kSmallestTarget : 0) / 2.0f;
    const Vec3 world(Vec2(Canvas::ToWorld(screen)), node.Position().z);
    return Rect{rect.Center() - half, rect.Center() + half}.Contains(node.ToLocal(world));
}

}  // namespace

void Canvas::OnCreate() {
    if (node->Parent() || overrideSorting) return;
    node->SetSizeDelta(Screen::Size());
    node->SetLocalScale(1 / kUnitsPerWorldUnit);
    if (!worldCamera) return;
    worldCamera->draws = false;
    worldCamera->orthographic = true;
    // Half the screen's height in world units: a height of 1920 gives 9.6.
    worldCamera->orthographicSize = Screen::Height() / 2 / kUnitsPerWorldUnit;
    worldCamera->node->SetPosition(Vec3(0));
}

void Canvas::Modify(CanvasState& state) const {
    state.ignoresInputBlock = state.ignoresInputBlock || ignoresInputBlock;
    if (!overrideSorting) return;
    // A branch that is lifted out of the order is lifted out of its masks too.
    state.order = sortingOrder;
    state.clip = {Vec2(0), Screen::Size()};
    state.radius = 0;
}

std::vector<Canvas::Item> Canvas::Items() { return Gather(CollectGraphics); }

std::vector<Canvas::Item> Canvas::Targets() { return Gather(CollectTargets); }

Canvas::Item Canvas::Hit(Vec2 screen) {
    const std::vector<Item> targets = Targets();
    // Backwards, because the last item is drawn on top. The clip is tested too, so a part that a
    // mask hides cannot be hit.
    for (const Item& item : targets | std::views::reverse) {
        if (item.clip.Contains(screen) && Covers(*item.target, screen)) return item;
    }
    return {};
}

Mat4 Canvas::WorldToScreen() {
    // Scales first, then moves the origin to the middle: on a screen of 1080 by 1920, world (1, 2)
    // becomes (640, 1160).
    return glm::scale(glm::translate(Mat4(1), Vec3(Screen::Size() / 2.0f, 0)), Vec3(kUnitsPerWorldUnit));
}

Vec3 Canvas::ToWorld(Vec2 screen) { return {(screen - Screen::Size() / 2.0f) / kUnitsPerWorldUnit, 0}; }

Rect Canvas::ScreenRect(const Node& node) {
    const Rect local = node.LocalRect();
    const Vec2 first = ToScreen(node.ToWorld({local.min, 0}));
    Rect box{first, first};
    // Two opposite corners would be enough only for an upright node; a turned one can reach
    // further with the other two.
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = ToScreen(node.ToWorld({corner, 0}));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void Canvas::LayOut() {
    for (size_t i = 0; i < Scene::Roots().size(); ++i) {
        if (Scene::Roots()[i]->Get<Canvas>()) LayOut(*Scene::Roots()[i]);
    }
}

void Canvas::LayOut(Node& branch) {
    if (!branch.IsActive()) return;
    // By index, since a list makes and drops cells while it arranges itself.
    for (size_t i = 0; i < branch.OwnedChildren().size(); ++i) LayOut(*branch.OwnedChildren()[i]);
    for (size_t i = 0; i < branch.Components().size(); ++i) {
        Component* component = branch.Components()[i].get();
        auto* layout = dynamic_cast<Layout*>(component);
        if (layout && component->IsEnabled()) Guarded([layout] { layout->Arrange(); });
    }
}
