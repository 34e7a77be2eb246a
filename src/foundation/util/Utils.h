#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "foundation/core/Logging.h"

/// Small routines on nodes and widgets.
namespace Utils {

enum class UIAnimDirection { Up, Down, Left, Right };

/// The component at a path, or with T = Node the node itself. Nothing, and no log, when it is missing.
template <class T>
Ref<T> Find(const Ref<Node>& parent, std::string_view path) {
    if constexpr (std::same_as<T, Node>) {
        return parent->Find(path);
    } else {
        return parent->Get<T>(path);
    }
}

/// The same, with an error log when it is missing.
template <class T>
Ref<T> FindAndGetComponent(const Ref<Node>& parent, std::string_view path) {
    const Ref<T> found = Find<T>(parent, path);
    if (!found)
        LogManager::LogError(fmt::format("Could not find component of type {} at path: {}", TypeName(typeid(T)), path));
    return found;
}

inline Ref<Node> FindAndGetSceneObject(const Ref<Node>& parent, std::string_view path) {
    return FindAndGetComponent<Node>(parent, path);
}
inline Ref<Node> TryGetChild(const Ref<Node>& parent, int index) { return parent->Child(index); }
void HideAllChildren(const Ref<Node>& transform, bool active);

/// True when the pointer is over something on the canvas that takes it.
bool IsPointerOverSceneObject();
/// Gives the image this width, or else this height, and its sprite's shape.
void ResizeImage(const Ref<Image>& image, bool adjustWidth, float size);
void SetWidthAndMaintainAspect(const Ref<Node>& rect, float newWidth);
/// From "RRGGBB". Throws for anything else.
Color HexToColor(const std::string& hex);

/// Slides a node a whole screen away, and back.
void PlayTransitionOut(const Ref<Node>& rect, UIAnimDirection direction, float duration);
void PlayTransitionIn(const Ref<Node>& rect, Vec2 initialPos, float duration);

/// The world point behind a spot on a bar: `fill` from 0 to 1 along `width` screen units around the node.
Vec3 UIToWorld(const Ref<Node>& uiTransform, const Ref<Camera>& wCamera, const Ref<Camera>& uiCamera, float fill,
               float width);
/// The local position that puts `uiElement` over a thing in the world.
Vec3 GetScreenPos(const Ref<Node>& worldObject, const Ref<Camera>& camera, const Ref<Node>& uiElement);

/// Both go on until the target is destroyed or its tweens are killed.
void AddBreathingEffect(const Ref<Node>& target, float minScale, float maxScale, float duration);
void AddRotationEffect(const Ref<Node>& target, float rotationSpeed, Vec3 rotationAxis);

/// Replaces the renderer's first material, or all of them.
void SetMaterial(const Ref<Node>& target, std::shared_ptr<Material> material);
void SetMaterials(const Ref<Node>& target, std::vector<std::shared_ptr<Material>> materials);
/// Dims a piece of animated art, or restores it.
void SetSkeletonGray(const Ref<Node>& graphic, bool isGray);

/// It cannot be cancelled, so an action that uses its maker is wrapped in WhileAlive.
void CallWithDelay(Action action, float delayTime);
void PlayAudio(const std::string& path);

}  // namespace Utils
