#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

/// Draws the world from its node, looking along +z. The light comes with the camera, so what faces it is well lit.
class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height in view, in world units
    float fieldOfView = 60;      ///< vertical, in degrees
    float nearPlane = 0.3f, farPlane = 200;
    /// Cameras draw from the lowest depth up, each over the last, with a fresh depth buffer.
    int depth = 0;
    /// Off for a camera that only converts positions, like the canvas's.
    bool draws = true;
    /// Names of the layers that it draws; none means all. The canvas is never among them.
    std::vector<std::string> layers;
    /// Covers the screen before anything is drawn, unless it is clear.
    Color background = kClear;
    /// A picture that covers the screen behind the world, cropped to its shape.
    std::shared_ptr<Sprite> backdrop;

    FIELDS(orthographic, orthographicSize, fieldOfView, nearPlane, farPlane, depth, draws, layers, background, backdrop)

    /// Hands on each finished frame, canvas included.
    Signal<const RenderTexture&> onFrame;

    /// The live cameras, lowest depth first.
    static std::vector<Ref<Camera>> All();

    Layers::Mask LayerMask() const;
    Mat4 View() const;
    Mat4 Projection() const;
    /// Screen units in x and y, and the distance in front of the camera in z.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    /// How many screen units one world unit covers at that distance.
    float ScreenUnitsPerWorldUnit(float distance) const;

protected:
    void OnCreate() override;
};
