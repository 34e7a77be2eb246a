#pragma once

#include <vector>

#include "engine/core/Math.h"

/// `t` is not clamped.
namespace BezierMath {

inline Vec3 Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return glm::mix(glm::mix(p0, p1, t), glm::mix(p1, p2, t), t);
}
inline Vec3 Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return glm::mix(Bezier_2(p0, p1, p2, t), Bezier_2(p1, p2, p3, t), t);
}
inline void Bezier_2ref(Vec3& result, Vec3 p0, Vec3 p1, Vec3 p2, float t) { result = Bezier_2(p0, p1, p2, t); }
inline void Bezier_3ref(Vec3& result, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    result = Bezier_3(p0, p1, p2, p3, t);
}

}  // namespace BezierMath

namespace MathUtil {

inline constexpr auto Bezier2 = BezierMath::Bezier_2;
inline constexpr auto Bezier3 = BezierMath::Bezier_3;

/// The points at 1/count, 2/count and so on: the start is left out.
inline std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float count) {
    std::vector<Vec3> points;
    for (int k = 1; static_cast<float>(k) <= count; ++k) {
        points.push_back(Bezier2(startPos, controlPos, endPos, static_cast<float>(k) / count));
    }
    return points;
}

}  // namespace MathUtil
