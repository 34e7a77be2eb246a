#pragma once

#include "engine/core/Math.h"
#include "foundation/settings/GlobalConfig.h"

/// The push that a falling piece gets while the player turns the model: round the model's upright axis, and out.
inline Vec3 SwirlForce(Vec3 modelPosition, Vec3 piecePosition, float rotateDelta) {
    const Vec3 centre{modelPosition.x, piecePosition.y, modelPosition.z};
    const Vec3 inward = Normalized(centre - piecePosition);
    const Vec3 tangent = AngleAxis(rotateDelta > 0 ? -90.0f : 90.0f, kUp) * inward;
    const Vec3 outward = piecePosition - centre;
    const std::vector<float>& info = GlobalConfig::Rotate_Info;
    const Vec3 direction = Normalized(info.at(2) * tangent + info.at(1) * outward);
    constexpr float kPerUnitOfTurn = 0.1f;
    return GlobalConfig::Level_RotateStrength * std::abs(rotateDelta) * kPerUnitOfTurn * direction;
}
