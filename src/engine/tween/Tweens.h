#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Image;

enum class RotateMode {
    Shortest,   ///< to the angles, the short way round
    FullTurns,  ///< to the angles as written, so that 720 turns twice
    AddLocal,   ///< by the angles, about the node's own axes
};

/// The tweens of nodes and widgets. Each starts at once and eases out-quad unless told otherwise.
namespace Tweens {

Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(const Ref<Node>& node, Vec3 worldPosition, float seconds);
Tween LocalMove(const Ref<Node>& node, Vec3 position, float seconds);
Tween LocalMoveX(const Ref<Node>& node, float x, float seconds);
Tween LocalMoveY(const Ref<Node>& node, float y, float seconds);
Tween LocalMoveZ(const Ref<Node>& node, float z, float seconds);
Tween AnchorMove(const Ref<Node>& node, Vec2 anchoredPosition, float seconds);
Tween Resize(const Ref<Node>& node, Vec2 sizeDelta, float seconds);

Tween Scale(const Ref<Node>& node, Vec3 scale, float seconds);
Tween Scale(const Ref<Node>& node, float scale, float seconds);
Tween ScaleX(const Ref<Node>& node, float x, float seconds);
Tween ScaleY(const Ref<Node>& node, float y, float seconds);
/// Springs the scale by `punch` and back. `vibrato` is swings a second; `elasticity` (0 to 1) sizes the backswing.
Tween PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

Tween Rotate(const Ref<Node>& node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(const Ref<Node>& node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

/// At even speed along a Catmull-Rom curve from where the node is through the points.
Tween Path(const Ref<Node>& node, std::vector<Vec3> worldPoints, float seconds);
Tween LocalPath(const Ref<Node>& node, std::vector<Vec3> points, float seconds);

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
Tween Tint(const Ref<Graphic>& graphic, Color color, float seconds);
Tween Fill(const Ref<Image>& image, float amount, float seconds);

}  // namespace Tweens
