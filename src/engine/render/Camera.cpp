/*
 * Keeps a list of the cameras created and converts between world, view and screen.
 * ScreenUnitsPerWorldUnit holds the difference between perspective and orthographic for the
 * conversions in both directions, so these stay each other's inverse in front of the camera.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Immortal.h"
#include "engine/render/Screen.h"

REGISTER_COMPONENT(Camera);

void Camera::OnCreate() { Immortal<std::vector<Ref<Camera>>>().emplace_back(this); }

std::vector<Ref<Camera>> Camera::All() {
    auto& known = Immortal<std::vector<Ref<Camera>>>();
    std::erase(known, nullptr);
    std::vector<Ref<Camera>> live;
    std::ranges::copy_if(known, std::back_inserter(live), &Camera::IsLive);
    // Stable, so cameras of equal depth keep the order of their creation.
    std::ranges::stable_sort(live, {}, &Camera::depth);
    return live;
}

Layers::Mask Camera::LayerMask() const {
    Layers::Mask mask = layers.empty() ? Layers::kAll : 0;
    for (const std::string& layer : layers) mask |= Layers::MaskOf(layer);
    return mask;
}

// Moves the camera to the origin, then undoes its rotation. The node's scale plays no part.
Mat4 Camera::View() const { return glm::translate(glm::mat4_cast(glm::inverse(node->Rotation())), -node->Position()); }

Mat4 Camera::Projection() const {
    const float aspect = Screen::Width() / Screen::Height();
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

float Camera::ScreenUnitsPerWorldUnit(float distance) const {
    // At 60 degrees and a distance of 10, half the view is tan(30°) * 10, about 5.77 units high.
    // The floor below covers points at or behind the camera, where this would be zero or negative.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
    return Screen::Height() / 2 / std::max(halfHeight, 1e-4f);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = TransformPoint(View(), world);
    return {Screen::Size() / 2.0f + Vec2(seen) * ScreenUnitsPerWorldUnit(seen.z), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec2 across = (Vec2(screen) - Screen::Size() / 2.0f) / ScreenUnitsPerWorldUnit(screen.z);
    return node->Position() + node->Rotation() * Vec3(across, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Starting on the near plane, not at the node, also suits an orthographic camera, whose rays
    // run side by side.
    const Vec3 origin = ScreenToWorld({screen, nearPlane});
    return {origin, Normalized(ScreenToWorld({screen, farPlane}) - origin)};
}
