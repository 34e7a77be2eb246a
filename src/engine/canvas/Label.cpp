/*
 * Fits text to its node and draws it as glyph quads. Fit parses, wraps and chooses a size, and the
 * other methods that read the stored layout call it first, directly or through their caller.
 * Letter advances and line widths are in font sizes, so they are multiplied by the chosen size
 * before they meet the box. The two measuring methods parse afresh at full size and leave the
 * stored fit alone.
 */
#include "engine/canvas/Label.h"

#include <limits>

#include "engine/canvas/Font.h"
#include "engine/core/Text.h"

REGISTER_COMPONENT(Label);

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();
/// From the middle of a line down to its baseline, in font sizes: half the height of a capital.
constexpr float kBaselineBelowMiddle = 0.36f;
/// Glyphs are drawn between pixels, so they are rasterised larger to stay crisp.
constexpr float kOversampling = 1.5f;

}  // namespace

// Needs at least one line, because the subtraction is unsigned. Three lines at size 20 and line
// height 1.2 give 20 * (1 + 2.4) = 68.
float Label::HeightOf(size_t lineCount, float size) const {
    return size * (1 + lineHeight * static_cast<float>(lineCount - 1));
}

void Label::Fit() {
    const Vec2 box = node->Size();
    if (fittedFor_ == std::tie(text, box, fontSize, lineHeight) && !layout_.lines.empty()) return;
    fittedFor_ = {text, box, fontSize, lineHeight};
    layout_ = TextLayout::Parse(text, fontSize, richText);

    // Half a unit of slack keeps rounding from wrapping text that just fits. A side without extent
    // sets no limit.
    const float width = fitWidth || box.x <= 0 ? kUnbounded : box.x + 0.5f;
    const float height = fitHeight || box.y <= 0 ? kUnbounded : box.y + 0.5f;
    // Taking the lower of the two keeps a large `minSize` from enlarging the text.
    const float smallest = std::min(minSize, fontSize);
    // Each try is 5% smaller and wraps anew: 32, 30.4, 28.88 and so on, with the last step held at
    // the smallest size. A single line may be taller than the box; only several lines are tested
    // for height.
    for (size_ = fontSize;; size_ = std::max(size_ * 0.95f, smallest)) {
        layout_.Wrap(width / size_);
        const size_t lines = layout_.lines.size();
        overflows_ = layout_.Width() * size_ > width || (lines > 1 && HeightOf(lines, size_) > height);
        if (!overflows_ || size_ <= smallest) break;
    }
}

Vec2 Label::StartOfLine(size_t line) const {
    const Rect rect = node->LocalRect();
    const Vec2 spare = rect.Size() - Vec2(layout_.lines[line].width * size_, HeightOf(layout_.lines.size(), size_));
    // The enum values 0, 1 and 2, halved, become the share of spare room before the text. Spare
    // room is negative on overflow, so centred text sticks out equally on both sides.
    const float top = rect.max.y - spare.y * static_cast<float>(verticalAlign) / 2;
    // At size 100 the first baseline lies 50 + 36 = 86 below the top, and with a line height of
    // 1.2 each further one 120 lower.
    return {rect.min.x + spare.x * static_cast<float>(align) / 2,
            top - size_ * (0.5f + kBaselineBelowMiddle + lineHeight * static_cast<float>(line))};
}

void Label::Build(const View& view, std::vector<Quad>& quads) {
    Fit();
    const auto addLayer = [&](float outlineWidth, float down) {
        for (size_t line = 0; line < layout_.lines.size(); ++line) {
            Vec2 pen = StartOfLine(line) - Vec2(0, down * size_);
            for (size_t i = layout_.lines[line].begin; i < layout_.lines[line].end; ++i) {
                const TextLayout::Letter& letter = layout_.letters[i];
                const float size = size_ * letter.scale;
                // The label's alpha is left out here and multiplied in below, so that it fades
                // coloured letters and outlines too, and counts once.
                const Color own = outlineWidth > 0 ? outlineColor : letter.color.value_or(color.WithAlpha(1));
                const Color faded = own.WithAlpha(own.a * color.a);
                if (letter.sprite && outlineWidth <= 0) {
                    // Up 0.36 to the middle of the line, then down half of the 1.1 height, which
                    // centres the sprite on the line.
                    const Vec2 corner = pen + Vec2(0, size * (kBaselineBelowMiddle - 0.55f));
                    const Vec2 extent(letter.advance * size_, size * 1.1f);
                    const TextureRegion region =
                        letter.sprite->Region(view.pixelsPerUnit * extent.y / letter.sprite->size.y);
                    quads.push_back(Quad::Of({corner, corner + extent}, region, faded));
                } else if (!letter.sprite && letter.character > U' ') {
                    // Size 20 at 2 pixels per unit is rasterised at 60 pixels, and `size / pixels`
                    // brings the box back to units. Whole numbers let close sizes share glyphs;
                    // the clamp bounds their cost.
                    const float pixels =
                        std::clamp(std::round(size * view.pixelsPerUnit * kOversampling), 6.0f, 256.0f);
                    const Font::Glyph& glyph =
                        Font::Rasterise(letter.character, static_cast<int>(pixels),
                                        {outlineWidth * pixels, faceDilate * pixels, outlineSoftness * pixels});
                    const Rect box{pen + glyph.box.min * size / pixels, pen + glyph.box.max * size / pixels};
                    quads.push_back(Quad::Of(box, glyph.slot.region, faded));
                }
                pen.x += letter.advance * size_;
            }
        }
    };
    // Later quads cover earlier ones, so the dropped outline comes first and the face last.
    if (outline > 0 && drop > 0) addLayer(outline, drop);
    if (outline > 0) addLayer(outline, 0);
    addLayer(0, 0);
}

float Label::MeasureWidth(const std::string& other) const {
    TextLayout layout = TextLayout::Parse(other, fontSize, richText);
    float sum = 0;
    for (const TextLayout::Letter& letter : layout.letters) sum += letter.advance;
    return sum * fontSize;
}

float Label::PreferredHeight() const {
    TextLayout layout = TextLayout::Parse(text, fontSize, richText);
    layout.Wrap(node->Size().x / fontSize);
    return HeightOf(layout.lines.size(), fontSize);
}

Vec2 Label::EndOfText() {
    Fit();
    const size_t last = layout_.lines.size() - 1;
    // Undoes the baseline shift, so the caret stands at the middle of the line.
    Vec2 pen = StartOfLine(last) + Vec2(0, kBaselineBelowMiddle * size_);
    for (size_t i = layout_.lines[last].begin; i < layout_.lines[last].end; ++i)
        pen.x += layout_.letters[i].advance * size_;
    return pen;
}

bool Label::Overflows() {
    Fit();
    return overflows_;
}

std::string Label::MissingGlyphs() {
    Fit();
    std::u32string missing;
    for (const TextLayout::Letter& letter : layout_.letters) {
        // A character that occurs twice is listed twice.
        if (!letter.sprite && letter.character > U' ' && !Font::HasGlyph(letter.character)) missing += letter.character;
    }
    return Text::Encode(missing);
}

void Label::Arrange() {
    if (!fitWidth && !fitHeight) return;
    // Fit leaves a fitted side unbounded, so only the other side can shrink the text.
    Fit();
    node->SetSize({fitWidth ? layout_.Width() * size_ : node->Size().x,
                   fitHeight ? HeightOf(layout_.lines.size(), size_) : node->Size().y});
}
