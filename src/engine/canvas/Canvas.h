#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

class Graphic;

/// What the nodes above have decided for everything below them.
struct CanvasState {
    Mat4 toScreen{1};  ///< from world space
    Color tint;
    bool grey = false;
    Rect clip;  ///< screen units, like the next two
    Rect rounded;
    float radius = 0;
    int order = 0;
    bool takesPointer = true;
    bool ignoresInputBlock = false;
};

/// A component that changes how its node and all below it are drawn or hit.
class CanvasModifier {
public:
    virtual ~CanvasModifier() = default;
    virtual void Modify(CanvasState& state) const = 0;
};

/// On a root node, the surface that pages are drawn on: it covers the screen, and its local units are screen units.
/// Further down, a way to draw a branch above or below the rest.
class Canvas : public Component, public CanvasModifier {
public:
    /// Canvas nodes have world positions too, this many screen units to one, with the screen's middle at the origin.
    static constexpr float kUnitsPerWorldUnit = 100;

    bool overrideSorting = false;
    int sortingOrder = 0;
    /// The branch takes input even while the event system is switched off.
    bool ignoresInputBlock = false;
    /// Converts between the canvas's world and the screen. A root canvas sets it up.
    Ref<Camera> worldCamera;

    FIELDS(overrideSorting, sortingOrder, ignoresInputBlock, worldCamera)

    struct Item : CanvasState {
        Graphic* graphic = nullptr;
        Node* target = nullptr;
    };
    /// The graphics to draw, bottom first.
    static std::vector<Item> Items();
    /// The nodes that take the pointer, bottom first.
    static std::vector<Item> Targets();
    /// The topmost target at a screen point; without a `target` when there is none.
    static Item Hit(Vec2 screen);

    static Mat4 WorldToScreen();
    static Vec2 ToScreen(Vec3 world) { return TransformPoint(WorldToScreen(), world); }
    static Vec3 ToWorld(Vec2 screen);
    /// The upright box around a canvas node.
    static Rect ScreenRect(const Node& node);

    /// Runs the layouts of every canvas, or of one branch now. Children are laid out before their parents.
    static void LayOut();
    static void LayOut(Node& branch);

    void Modify(CanvasState& state) const override;

protected:
    void OnCreate() override;
};

/// A component that places or sizes nodes. It runs at the end of each frame.
class Layout {
public:
    virtual ~Layout() = default;
    virtual void Arrange() = 0;
};
