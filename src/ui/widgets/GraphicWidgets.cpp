/*
 * Three effects on a graphic: the roll shifts the texture offset each frame, the wave moves the
 * corners of the mesh, and the setter writes the label's fields at the start or on a call.
 */
#include "ui/widgets/GraphicWidgets.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Time.h"
#include "foundation/core/Logging.h"

REGISTER_COMPONENT(ImageRoll);
REGISTER_COMPONENT(UIWaveAnimation);
REGISTER_COMPONENT(OutlineSetter);

void ImageRoll::OnUpdate() {
    Vec2& offset = node->Get<Image>()->tileOffset;
    // The fraction keeps the offset from 0 up to 1, so it stays precise: -0.1 becomes 0.9, the
    // same place in a repeating tile.
    offset = glm::fract(offset + Time::RealDelta() * Vec2(axisX, axisY) * speed);
}

void UIWaveAnimation::Modify(std::vector<Quad>& quads, QuadBatch::Style&) {
    for (Quad& quad : quads) {
        for (Vec3& corner : quad.corners) {
            corner.y +=
                _waveAmplitude * static_cast<float>(std::sin(corner.x * _waveFrequency + Time::Now() * _waveSpeed));
        }
    }
}

void OutlineSetter::SetOutlineProperties(bool use, const std::string& colorHex, float thickness, float dilate,
                                         float softness) {
    constexpr float kFontSizesAtFull = 0.2f;
    const std::optional<Color> color = Color::Parse(colorHex);
    // A bad colour leaves the label as it was, even when the outline is to go off.
    if (!color) return LogManager::LogWarning("Invalid color hex string: " + colorHex);
    const Ref<Label> textLabel = node->Get<Label>();
    textLabel->outlineColor = use ? *color : kClear;
    textLabel->outline = use ? thickness * kFontSizesAtFull : 0;
    textLabel->faceDilate = use ? dilate * kFontSizesAtFull : 0;
    textLabel->outlineSoftness = use ? softness * kFontSizesAtFull : 0;
}
