/*
 * Turns linear progress into eased progress. Eased works out the curve family and its variant from
 * the enumerator's number, so the families must follow Linear in groups of three, ordered in, out
 * and in-out.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1: at t = 1 / 2.75 the first gives 1, and the second gives
// 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * std::pow(t - middle / 2.75f, 2.0f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// Each family is defined by its "in" curve; the other two are mirrored from it.
float In(Ease family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InElastic: return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact, which not every curve is: InExpo would give about 0.001 at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear) return t;
    // InOutQuad is 6, so the variant is 5 % 3 = 2 and the family is 6 - 2 = 4, InQuad.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return In(family, t);
    if (variant == 1) return 1 - In(family, 1 - t);
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}
