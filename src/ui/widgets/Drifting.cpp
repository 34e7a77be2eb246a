/*
 * Moves nodes in three independent ways. The wanderer chains tweens, the end of one picking the
 * next target. The other two work out their pose anew each frame.
 */
#include "ui/widgets/Drifting.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(UIRandomMovement);
REGISTER_COMPONENT(Floating);
REGISTER_COMPONENT(Rotate);

void UIRandomMovement::OnStart() {
    startPosition = node->LocalPosition();
    PickTarget();
}

void UIRandomMovement::OnEnable() {
    // Before OnStart there is no centre yet, and OnStart picks the first target itself.
    if (startPosition && !Tweens::IsTweening(node)) PickTarget();
}

void UIRandomMovement::PickTarget() {
    if (!IsLive() || moveSpeed <= 0) return;
    const std::array<Vec3, 4> corners{{{minX, minY, 0}, {maxX, minY, 0}, {maxX, maxY, 0}, {minX, maxY, 0}}};
    index = (index + Random::Range(1, 4)) % 4;
    const Vec3 target = *startPosition + corners[index];
    // The time comes from the straight distance, not the way through the middle: with the
    // defaults, neighbouring corners are 6 apart, which gives 6 / 2 = 3 seconds.
    Tweens::LocalPath(node, {*startPosition, target}, glm::distance(node->LocalPosition(), target) / moveSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(WhileAlive([this] { PickTarget(); }));
}

void UIRandomMovement::StartMove() { SetEnabled(true); }

void UIRandomMovement::StopMove() {
    Tweens::Kill(node);
    SetEnabled(false);
}

void Floating::OnCreate() {
    speed = Random::Range(speeds.x, speeds.y);
    if (Random::Value() < 0.5f) speed = -speed;
}

void Floating::OnUpdate() {
    constexpr float kSwayDegrees = 20;
    t += speed * Time::Delta();
    // Taking off the last offset first keeps the bob from piling up and lets other code move the
    // node.
    const Vec3 rest = node->LocalPosition() - offset;
    offset = range * Vec3(aX * std::sin(wX * t), aY * std::cos(wY * t), aZ * std::cos(wZ * t));
    node->SetLocalPosition(rest + offset);
    if (const Vec3 sway(wX2, wY2, wZ2); sway != Vec3(0))
        node->SetEuler(kSwayDegrees * Vec3(aX2, aY2, aZ2) * glm::cos(sway * t));
}

void Rotate::OnUpdate() {
    constexpr float kDegreesPerSecond = 100;
    angle.y = std::fmod(angle.y + kDegreesPerSecond * Time::Delta(), 360.0f);
    node->SetEuler(angle);
}
