#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

/// Text broken into lines. Knows the tags <color=#RRGGBB>, <size=N>, <br> and <sprite=Atlas/name>.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        std::shared_ptr<Sprite> sprite;
        std::optional<Color> color;
        float scale = 1;    ///< of the font size
        float advance = 0;  ///< in font sizes
    };
    struct Line {
        size_t begin, end;
        float width;  ///< in font sizes
    };

    std::vector<Letter> letters;
    std::vector<Line> lines;

    /// A <size> tag is relative to `fontSize`. Without `rich`, tags are plain text.
    static TextLayout Parse(const std::string& text, float fontSize, bool rich);
    /// Breaks between words and between Chinese characters; a word wider than `width` gets a line of its own.
    void Wrap(float width);
    float Width() const;
};
