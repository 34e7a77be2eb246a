/*
 * Builds tweens that differ only in what they read and write on the target. Most public functions
 * pass a getter and a setter to a shared maker: Property blends a whole value, Axis one component,
 * Turn a rotation, Follow a curve. The maker hands Tween a function that reads the starting state
 * and returns the setter for the steps, so the start is what the target holds when that function
 * runs.
 */
#include "engine/tween/Tweens.h"

#include <numbers>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace Tweens {
namespace {

/// Tweens what `get` reads on the target and `set` writes.
template <class T, class V>
Tween Property(const Ref<T>& target, V to, float seconds, auto get, auto set) {
    // The outer function fixes the start value; the inner one runs for each t. From 2 to 6, t =
    // 0.25 sets 3, and an ease that reaches 1.1 sets 6.4, since nothing here clamps.
    return Tween(target, seconds, [=]() -> Tween::Setter {
        return [=, from = V(std::invoke(get, *target))](float t) { std::invoke(set, *target, glm::mix(from, to, t)); };
    });
}

void SetScale(Node& node, Vec3 scale) { node.SetLocalScale(scale); }

// Reads the vector afresh at each step and replaces one component, so LocalMoveX and LocalMoveY
// can run together without undoing each other.
Tween Axis(const Ref<Node>& node, int axis, float to, float seconds, auto get, auto set) {
    return Property(
        node, to, seconds, [=](Node& each) { return std::invoke(get, each)[axis]; },
        [=](Node& each, float value) {
            Vec3 vector = std::invoke(get, each);
            vector[axis] = value;
            std::invoke(set, each, vector);
        });
}

Tween Turn(const Ref<Node>& node, Vec3 degrees, float seconds, RotateMode mode, auto get, auto set) {
    return Tween(node, seconds, [=]() -> Tween::Setter {
        const Quat from = std::invoke(get, *node);
        return [=](float t) {
            // Multiplying on the right turns about the node's own axes. FullTurns blends plain
            // angles, so 0 to 720 passes 360 halfway; as quaternions both ends are one orientation
            // and nothing would move.
            const Quat turned = mode == RotateMode::AddLocal    ? from * FromEuler(degrees * t)
                                : mode == RotateMode::FullTurns ? FromEuler(glm::mix(ToEuler(from), degrees, t))
                                                                : glm::slerp(from, FromEuler(degrees), t);
            std::invoke(set, *node, turned);
        };
    });
}

// Gives the first point and then ten samples a span, so 3 points make 21. The list must not be
// empty.
std::vector<Vec3> SampleCatmullRom(const std::vector<Vec3>& points) {
    constexpr int kSamplesPerSpan = 10;
    // The end spans lack a neighbour on one side, so the end point stands in for it.
    const auto at = [&](int index) { return points[std::clamp(index, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<Vec3> samples{points.front()};
    for (int span = 0; span + 1 < static_cast<int>(points.size()); ++span) {
        const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
        for (int i = 1; i <= kSamplesPerSpan; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerSpan;
            samples.push_back(b +
                              0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    return samples;
}

Tween Follow(const Ref<Node>& node, std::vector<Vec3> points, float seconds, auto get, auto set) {
    return Tween(node, seconds, [=, points = std::move(points)]() mutable -> Tween::Setter {
        const Vec3 start = std::invoke(get, *node);
        // A lone point gets the start before it even when equal; a longer list only if it begins
        // elsewhere, to avoid a doubled point. Only an empty list stays under two, and yields no
        // setter.
        if (points.size() < 2 || points.front() != start) points.insert(points.begin(), start);
        if (points.size() < 2) return nullptr;
        const std::vector<Vec3> samples = SampleCatmullRom(points);
        std::vector<float> travelled{0};
        for (size_t i = 1; i < samples.size(); ++i) {
            travelled.push_back(travelled.back() + glm::distance(samples[i - 1], samples[i]));
        }
        return [=](float t) {
            // Looks the place up by length, which keeps the speed even. With lengths 0, 2, 6 and t
            // = 0.5, distance is 3, next is 2 and within is 0.25. The clamp keeps next inside the
            // array, and the minimum of 1 leaves a sample before it.
            const float distance = Clamp01(t) * travelled.back();
            const size_t next = std::max<size_t>(std::ranges::lower_bound(travelled, distance) - travelled.begin(), 1);
            const float span = travelled[next] - travelled[next - 1];
            // Samples that coincide have no length to divide by.
            const float within = span > 0 ? (distance - travelled[next - 1]) / span : 1;
            std::invoke(set, *node, glm::mix(samples[next - 1], samples[next], within));
        };
    });
}

}  // namespace

Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween(std::move(owner), seconds,
                 [=, set = std::move(set)]() -> Tween::Setter { return [=](float t) { set(glm::mix(from, to, t)); }; });
}

Tween Move(const Ref<Node>& node, Vec3 worldPosition, float seconds) {
    return Property(node, worldPosition, seconds, &Node::Position, &Node::SetPosition);
}

Tween LocalMove(const Ref<Node>& node, Vec3 position, float seconds) {
    return Property(node, position, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween LocalMoveX(const Ref<Node>& node, float x, float seconds) {
    return Axis(node, 0, x, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween LocalMoveY(const Ref<Node>& node, float y, float seconds) {
    return Axis(node, 1, y, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween LocalMoveZ(const Ref<Node>& node, float z, float seconds) {
    return Axis(node, 2, z, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween AnchorMove(const Ref<Node>& node, Vec2 anchoredPosition, float seconds) {
    return Property(node, anchoredPosition, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Resize(const Ref<Node>& node, Vec2 sizeDelta, float seconds) {
    return Property(node, sizeDelta, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween Scale(const Ref<Node>& node, Vec3 scale, float seconds) {
    return Property(node, scale, seconds, &Node::LocalScale, SetScale);
}

Tween Scale(const Ref<Node>& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }

Tween ScaleX(const Ref<Node>& node, float x, float seconds) {
    return Axis(node, 0, x, seconds, &Node::LocalScale, SetScale);
}

Tween ScaleY(const Ref<Node>& node, float y, float seconds) {
    return Axis(node, 1, y, seconds, &Node::LocalScale, SetScale);
}

Tween PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Half waves of the sine: 10 a second for 0.35 seconds gives 3. The minimum of two leaves one
    // swing each way.
    const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
    const auto begin = [=]() -> Tween::Setter {
        return [=, rest = node->LocalScale()](float t) {
            // Dies away to 0 at t = 1. With 5 swings, t = 0.3 gives -0.7, which an elasticity of
            // 0.5 cuts to -0.35.
            const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t);
            node->SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
        };
    };
    // The curve shapes its own timing; an ease on top would space the swings unevenly.
    return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Rotate(const Ref<Node>& node, Vec3 degrees, float seconds, RotateMode mode) {
    // A turn about the node's own axes is the same in world and local terms, so the local rotation
    // carries it.
    if (mode == RotateMode::AddLocal) return LocalRotate(node, degrees, seconds, mode);
    return Turn(node, degrees, seconds, mode, &Node::Rotation, &Node::SetRotation);
}

Tween LocalRotate(const Ref<Node>& node, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(node, degrees, seconds, mode, &Node::LocalRotation, &Node::SetLocalRotation);
}

Tween Path(const Ref<Node>& node, std::vector<Vec3> worldPoints, float seconds) {
    return Follow(node, std::move(worldPoints), seconds, &Node::Position, &Node::SetPosition);
}

Tween LocalPath(const Ref<Node>& node, std::vector<Vec3> points, float seconds) {
    return Follow(node, std::move(points), seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return Property(
        graphic, alpha, seconds, [](Graphic& each) { return each.color.a; },
        [](Graphic& each, float value) { each.color.a = value; });
}

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return Property(group, alpha, seconds, &CanvasGroup::alpha,
                    [](CanvasGroup& each, float value) { each.alpha = value; });
}

// Writes all four channels, alpha too, so it competes with a Fade on the same graphic.
Tween Tint(const Ref<Graphic>& graphic, Color color, float seconds) {
    return Property(
        graphic, color.Channels(), seconds, [](Graphic& each) { return each.color.Channels(); },
        [](Graphic& each, Vec4 value) { each.color = Color::From(value); });
}

Tween Fill(const Ref<Image>& image, float amount, float seconds) {
    return Property(image, amount, seconds, &Image::fillAmount,
                    [](Image& each, float value) { each.fillAmount = value; });
}

}  // namespace Tweens
