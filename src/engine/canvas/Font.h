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

/// With an outline it is the shape grown by that many pixels, to be drawn beneath the plain one.
const Glyph& Rasterise(char32_t character, int pixelSize, float outlinePixels);

}  // namespace Font
