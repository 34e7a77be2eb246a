#pragma once

#include "engine/scene/Fields.h"

/// Wanders between the corners of a box around where it starts, by way of the middle.
class UIRandomMovement : public Component {
public:
    float moveSpeed = 2;
    float minX = -3, maxX = 3, minY = -3, maxY = 3;

    FIELDS(moveSpeed, minX, maxX, minY, maxY)

    void StartMove();
    void StopMove();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void PickTarget();

    std::optional<Vec3> startPosition;
    int index = 0;
};

/// Bobs and sways. `w` is a frequency and `a` a size; those ending in 2 are the sway's.
class Floating : public Component {
public:
    float wX = 1, wY = 1, wZ = 1, aX = 0.2f, aY = 0.2f, aZ = 0.2f, range = 1;
    float wX2 = 1, wY2 = 1, wZ2 = 1, aX2 = 0.2f, aY2 = 0.2f, aZ2 = 0.2f;
    Vec2 speeds{0.8f, 1.1f};

    FIELDS(wX, wY, wZ, aX, aY, aZ, range, wX2, wY2, wZ2, aX2, aY2, aZ2, speeds)

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Vec3 offset{0};  ///< from where it rests
    float speed = 0, t = 0;
};

/// Spins about the vertical axis.
class Rotate : public Component {
protected:
    void OnStart() override { angle = node->Euler(); }
    void OnUpdate() override;

private:
    Vec3 angle{0};
};
