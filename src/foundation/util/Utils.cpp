/*
 * Moves, scales, colours and resizes nodes and widgets, and converts positions between the world,
 * the screen and the canvas. Most routines act at once on the node they are given. The animated
 * ones only start tweens and return, and the slides first kill the tweens already on the node.
 * Delayed calls and sounds are handed on to the task system and the event bus.
 */
#include "foundation/util/Utils.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/PubSubManager.h"

namespace Utils {
namespace {

// Warns and returns null when there is no renderer, so callers must check the result.
Ref<MeshRenderer> RendererOf(const Ref<Node>& target) {
    const Ref<MeshRenderer> renderer = target->Get<MeshRenderer>();
    if (!renderer) LogManager::LogWarning("目标对象没有 Renderer 组件！");
    return renderer;
}

// The action is taken by value so that it lives in the coroutine through the wait.
Task RunLater(Action action, float delayTime) {
    co_await Seconds(delayTime);
    if (action) action();
}

}  // namespace

void HideAllChildren(const Ref<Node>& transform, bool active) {
    for (const Ref<Node>& child : transform->Children()) {
        if (child) child->SetActive(active);
    }
}

bool IsPointerOverSceneObject() { return EventSystem::IsPointerOverUI(); }

void ResizeImage(const Ref<Image>& image, bool adjustWidth, float size) {
    // An image without a sprite, or with one that has no extent, keeps its size; the division
    // below needs both sides above zero.
    if (!image->sprite || image->sprite->size.x <= 0 || image->sprite->size.y <= 0) return;
    const Vec2 native = image->sprite->size;
    // A 200 by 100 sprite with size 50 becomes 50 by 25 when the width is given, and 100 by 50
    // when the height is.
    image->node->SetSize(native * size / (adjustWidth ? native.x : native.y));
}

void SetWidthAndMaintainAspect(const Ref<Node>& rect, float newWidth) {
    if (rect->Size().x != 0) rect->SetSize(rect->Size() * newWidth / rect->Size().x);
}

Color HexToColor(const std::string& hex) {
    // Only the first six characters are read, so "FF000080" gives the colour of "FF0000". Shorter
    // text throws.
    const std::optional<Color> color = hex.size() < 6 ? std::nullopt : Color::Parse("#" + hex.substr(0, 6));
    if (!color) throw std::invalid_argument("\"" + hex + "\" is not a colour");
    return *color;
}

void PlayTransitionOut(const Ref<Node>& rect, UIAnimDirection direction, float duration) {
    Vec2 target = rect->AnchoredPosition();
    // Only the axis of the slide changes. The target is an absolute anchored position, not an
    // offset from the present one.
    switch (direction) {
        case UIAnimDirection::Up: target.y = Screen::Height(); break;
        case UIAnimDirection::Down: target.y = -Screen::Height(); break;
        case UIAnimDirection::Left: target.x = -Screen::Width(); break;
        case UIAnimDirection::Right: target.x = Screen::Width(); break;
        default: return LogManager::LogWarning("无效的方向: " + EnumName(direction));
    }
    Tweens::Kill(rect);
    Tweens::AnchorMove(rect, target, duration).SetEase(Ease::InOutCubic);
}

void PlayTransitionIn(const Ref<Node>& rect, Vec2 initialPos, float duration) {
    // The slide starts from wherever the node is now. PlayTransitionOut does not record where it
    // began, so the caller has to pass the resting position.
    Tweens::Kill(rect);
    Tweens::AnchorMove(rect, initialPos, duration).SetEase(Ease::InSine);
}

Vec3 UIToWorld(const Ref<Node>& uiTransform, const Ref<Camera>& wCamera, const Ref<Camera>& uiCamera, float fill,
               float width) {
    const Vec3 screen = uiCamera->WorldToScreen(uiTransform->Position());
    // A fill of 0.5 is the node's own position; 0.75 on a width of 200 lies 50 units to the right.
    return wCamera->ScreenToWorld({screen.x + (fill - 0.5f) * width, screen.y, uiTransform->Position().z});
}

Vec3 GetScreenPos(const Ref<Node>& worldObject, const Ref<Camera>& camera, const Ref<Node>& uiElement) {
    if (!worldObject) LogManager::LogError("转换目标为空");
    if (!worldObject || !uiElement->Parent()) return Vec3(0);
    // Goes from world to screen to canvas, then into the parent's space, because a local position
    // is measured from the parent.
    return {Vec2(uiElement->Parent()->ToLocal(Canvas::ToWorld(camera->WorldToScreen(worldObject->Position())))), 0};
}

void AddBreathingEffect(const Ref<Node>& target, float minScale, float maxScale, float duration) {
    if (!target) return;
    // The first tween leads from the present scale to the largest. Only then does the endless
    // swing between largest and smallest begin, so it has no jump at its start.
    Tweens::Scale(target, maxScale, duration).SetEase(Ease::InOutSine).OnComplete([=] {
        Tweens::Scale(target, minScale, duration).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    });
}

void AddRotationEffect(const Ref<Node>& target, float rotationSpeed, Vec3 rotationAxis) {
    if (!target || rotationSpeed == 0) return;
    // An axis of almost no length would give no turn, so up replaces it. Other axes are not
    // normalised: one of length 2 turns twice as far in the same time.
    if (glm::dot(rotationAxis, rotationAxis) < 1e-10f) rotationAxis = kUp;
    // A speed of 90 makes a full turn in 4 seconds, and -90 the same turn backwards. Zero was
    // refused above because it divides here.
    Tweens::LocalRotate(target, rotationAxis * std::copysign(360.0f, rotationSpeed), 360 / std::abs(rotationSpeed),
                        RotateMode::AddLocal)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
}

void SetMaterial(const Ref<Node>& target, std::shared_ptr<Material> material) {
    const Ref<MeshRenderer> renderer = RendererOf(target);
    if (!renderer) return;
    // Makes sure that slot 0 exists; the materials in later slots stay.
    renderer->materials.resize(std::max<size_t>(renderer->materials.size(), 1));
    renderer->materials[0] = std::move(material);
}

void SetMaterials(const Ref<Node>& target, std::vector<std::shared_ptr<Material>> materials) {
    if (const Ref<MeshRenderer> renderer = RendererOf(target)) renderer->materials = std::move(materials);
}

void SetSkeletonGray(const Ref<Node>& graphic, bool isGray) {
    graphic->GetOrAdd<CanvasGroup>()->tint = isGray ? Color{0.5f, 0.5f, 0.5f, 1} : kWhite;
}

// The task is started with a null owner.
void CallWithDelay(Action action, float delayTime) { Tasks::Start(nullptr, RunLater(std::move(action), delayTime)); }

void PlayAudio(const std::string& path) { Bus().Publish(EventId_PlayAudio, path); }

}  // namespace Utils
