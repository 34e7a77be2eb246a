/*
 * Changes the quads or the style it is handed: the shine sets a moving band in the style, the
 * shadow adds shifted copies of the quads.
 */
#include "engine/canvas/Effects.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(GreyEffect);
REGISTER_COMPONENT(ShineEffect);
REGISTER_COMPONENT(ShadowEffect);

void ShineEffect::Modify(std::vector<Quad>&, QuadBatch::Style& style) {
    constexpr float kSlant = 0.5f;
    const Rect rect = node->LocalRect();
    const float band = rect.Size().x * width;
    const auto progress = static_cast<float>(std::fmod(Time::Now(), sweepSeconds + pauseSeconds) / sweepSeconds);
    // Progress is 1 or more during the pause, by default for 2 of every 2.8 seconds.
    if (!(progress < 1) || band <= 0) return;
    // Runs from beyond one slanted edge to beyond the other, so the band enters and leaves unseen.
    const float middle =
        glm::mix(rect.min.x - kSlant * rect.max.y - band, rect.max.x - kSlant * rect.min.y + band, progress);
    style.shine = Vec4(1, -kSlant, 0, -middle) / band;
}

void ShadowEffect::Modify(std::vector<Quad>& quads, QuadBatch::Style&) {
    std::vector<Quad> shadows = quads;
    for (Quad& shadow : shadows) {
        shadow.color = color.WithAlpha(color.a * shadow.color.a);
        for (Vec3& corner : shadow.corners) corner += Vec3(offset, 0);
    }
    quads.insert(quads.begin(), shadows.begin(), shadows.end());
}
