#pragma once

#include "engine/render/TexturePages.h"

/// The game's one typeface: "Fonts/Latin.ttf", with "Fonts/Chinese.ttc" behind it.
namespace Font {

/// Chooses between the two ways of drawing the characters that both kinds of Chinese share.
void UseTraditionalChinese(bool traditional);

bool HasGlyph(char32_t character);
/// As a share of the font size, the same at every size.
float Advance(char32_t character);

struct Glyph {
    TexturePages::Slot slot;
    Rect box;  ///< pixels from the pen, on the baseline
};

/// How a glyph is drawn beyond its plain shape, in pixels.
struct Strokes {
    float outline = 0;   ///< the shape grown by this much, to be drawn beneath the plain one
    float dilate = 0;    ///< the face itself grown by this much on every side, before any outline
    float softness = 0;  ///< how far the outline's edge fades out; the plain face stays sharp

    auto operator<=>(const Strokes&) const = default;
};

const Glyph& Rasterise(char32_t character, int pixelSize, Strokes strokes = {});

}  // namespace Font
