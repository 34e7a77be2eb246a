#include "engine/canvas/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>
#include <tuple>

#include "engine/assets/Assets.h"
#include "engine/core/Immortal.h"

namespace Font {
namespace {

/// The Latin face is a little thin beside the Chinese one; this share of the size is added to its strokes.
constexpr float kEmbolden = 0.028f;
constexpr int kSimplifiedFace = 2, kTraditionalFace = 3;
constexpr float kSubpixels = 64;

struct State {
    State() {
        FT_Init_FreeType(&library);
        FT_Stroker_New(library, &stroker);
    }

    FT_Face Open(const char* key, int index) {
        FT_Face& face = faces[index];
        if (!face && FT_New_Face(library, Assets::PathOf(key).c_str(), index, &face) != 0) {
            throw std::runtime_error(std::string("cannot read the font ") + key);
        }
        return face;
    }

    FT_Face Latin() { return Open("Fonts/Latin.ttf", 0); }

    FT_Face FaceFor(char32_t character) {
        if (FT_Get_Char_Index(Latin(), character)) return Latin();
        return Open("Fonts/Chinese.ttc", traditional ? kTraditionalFace : kSimplifiedFace);
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<int, FT_Face> faces;
    bool traditional = false;
    std::map<std::tuple<FT_Face, char32_t, int, Strokes>, Glyph> glyphs;
};

/// One pass of a running mean along rows or columns, `radius` pixels each way; twice over it is a soft falloff.
void Smear(Bitmap& bitmap, int radius, bool alongRows) {
    const int length = alongRows ? bitmap.width : bitmap.height, lines = alongRows ? bitmap.height : bitmap.width;
    std::vector<int> line(length);
    for (int across = 0; across < lines; ++across) {
        const auto at = [&](int i) -> glm::u8vec4& { return alongRows ? bitmap.At(i, across) : bitmap.At(across, i); };
        for (int i = 0; i < length; ++i) line[i] = at(i).a;
        int sum = 0;
        for (int i = -radius; i < length + radius; ++i) {
            if (i + radius < length) sum += line[i + radius];
            if (i - radius - 1 >= 0) sum -= line[i - radius - 1];
            if (i >= 0 && i < length) at(i) = glm::u8vec4(static_cast<uint8_t>(sum / (2 * radius + 1)));
        }
    }
}

Glyph Draw(FT_Face face, char32_t character, int pixelSize, Strokes strokes) {
    State& state = Immortal<State>();
    FT_Glyph shape = nullptr;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {TexturePages::Add({1, 1})};
    // Emboldening widens a shape by the strength in all, half of it on each side.
    const float grow = 2 * strokes.dilate + (face == state.Latin() ? kEmbolden * static_cast<float>(pixelSize) : 0);
    if (grow > 0) FT_Outline_Embolden(&face->glyph->outline, std::lround(grow * kSubpixels));
    FT_Get_Glyph(face->glyph, &shape);
    if (strokes.outline > 0) {
        FT_Stroker_Set(state.stroker, std::lround(strokes.outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, state.stroker, false, true);
    }
    FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);

    // A clear rim lets the edge of the glyph fade out under the filter, and a soft edge room to fade.
    const int soft = strokes.outline > 0 ? static_cast<int>(std::ceil(strokes.softness / 2)) : 0;
    const int rim = 1 + 2 * soft;
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    Bitmap bitmap(static_cast<int>(drawn.bitmap.width) + 2 * rim, static_cast<int>(drawn.bitmap.rows) + 2 * rim);
    for (int y = 0; y < bitmap.height - 2 * rim; ++y) {
        for (int x = 0; x < bitmap.width - 2 * rim; ++x) {
            bitmap.At(x + rim, y + rim) = glm::u8vec4(drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]);
        }
    }
    for (int pass = 0; soft > 0 && pass < 2; ++pass) {
        Smear(bitmap, soft, true);
        Smear(bitmap, soft, false);
    }
    const Vec2 corner(drawn.left - rim, drawn.top + rim - bitmap.height);
    FT_Done_Glyph(shape);
    return {TexturePages::Add(bitmap), {corner, corner + Vec2(bitmap.width, bitmap.height)}};
}

}  // namespace

void UseTraditionalChinese(bool traditional) { Immortal<State>().traditional = traditional; }

bool HasGlyph(char32_t character) { return FT_Get_Char_Index(Immortal<State>().FaceFor(character), character) != 0; }

float Advance(char32_t character) {
    State& state = Immortal<State>();
    FT_Face face = state.FaceFor(character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM + (face == state.Latin() ? kEmbolden / 2 : 0);
}

const Glyph& Rasterise(char32_t character, int pixelSize, Strokes strokes) {
    // Widths are kept to quarters of a pixel, so that sizes that differ by less share their glyphs.
    constexpr float kSteps = 4;
    const auto step = [](float pixels) { return std::max(std::round(pixels * kSteps) / kSteps, 0.0f); };
    strokes = {step(strokes.outline), step(strokes.dilate), strokes.outline > 0 ? step(strokes.softness) : 0};
    State& state = Immortal<State>();
    FT_Face face = state.FaceFor(character);
    Glyph& glyph = state.glyphs[{face, character, pixelSize, strokes}];
    if (!glyph.slot.IsValid()) glyph = Draw(face, character, pixelSize, strokes);
    return glyph;
}

}  // namespace Font
