/*
 * Turns a string into measured letters and then into lines. Parse carries one running style
 * through the text, which tags change and each plain letter copies. Wrap stores lines as index
 * ranges into the letters, so it can run again for another width without parsing. Width reads
 * those lines, and is 0 before the first Wrap.
 */
#include "engine/canvas/TextLayout.h"

#include "engine/canvas/Font.h"
#include "engine/core/Text.h"

namespace {

constexpr char32_t kFirstIdeographic = 0x2E80;

// The bans come first: closing punctuation may not start a line, nor an opening bracket end one. A
// space stays with the word before it, so the break falls after the space.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』”…%,.!?:;)";
    constexpr std::u32string_view kNeverLast = U"（《「『“(";
    if (kNeverFirst.find(after) != std::u32string_view::npos || after == U' ') return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before == U'/' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// Applies a tag to the letters that follow. False when it is no tag that is known.
bool ApplyTag(const std::string& tag, float fontSize, TextLayout::Letter& style, std::vector<TextLayout::Letter>& out) {
    // Without '=' the search gives npos, and adding 1 wraps to 0, so the value is the whole tag.
    // "/color" is no colour and "/size" no number, which resets the style to its default and not
    // to that of an enclosing tag.
    const std::string value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=") || tag == "/color") {
        style.color = Color::Parse(value);
    } else if (tag.starts_with("size=") || tag == "/size") {
        // With a font size of 24, "size=48" gives a scale of 2.
        style.scale = std::clamp(Text::ParseNumber<float>(value).value_or(fontSize) / fontSize, 0.1f, 10.0f);
    } else if (tag == "br") {
        out.push_back({U'\n'});
    } else if (const auto sprite = tag.starts_with("sprite=") ? Sprite::Find(value) : nullptr) {
        // The advance follows the sprite's shape: 64 by 32 at scale 1 takes 2.2 font sizes. A
        // sprite that is not found leaves its tag in the text.
        out.push_back({U'\uFFFC', sprite, kWhite, style.scale, style.scale * 1.1f * sprite->size.x / sprite->size.y});
    } else {
        // Bold tags are swallowed without effect.
        return tag == "b" || tag == "/b";
    }
    return true;
}

}  // namespace

TextLayout TextLayout::Parse(const std::string& text, float fontSize, bool rich) {
    TextLayout layout;
    Letter style;
    const std::u32string characters = Text::Decode(text);
    for (size_t i = 0; i < characters.size(); ++i) {
        const size_t close = rich && characters[i] == U'<' ? characters.find(U'>', i) : std::u32string::npos;
        // An unknown or unclosed tag falls through, and its '<' becomes an ordinary letter.
        if (close != std::u32string::npos &&
            ApplyTag(Text::Encode(characters.substr(i + 1, close - i - 1)), fontSize, style, layout.letters)) {
            i = close;
            continue;
        }
        Letter& letter = layout.letters.emplace_back(style);
        letter.character = characters[i];
        // Control characters, line feeds among them, take no width.
        letter.advance = letter.character < U' ' ? 0 : Font::Advance(letter.character) * style.scale;
    }
    return layout;
}

void TextLayout::Wrap(float width) {
    lines.clear();
    size_t begin = 0, lastBreak = 0;
    // Trailing spaces do not count, so a space at the edge does not push its word to the next
    // line.
    const auto widthUpTo = [&](size_t end) {
        while (end > begin && letters[end - 1].character == U' ') --end;
        float sum = 0;
        for (size_t i = begin; i < end; ++i) sum += letters[i].advance;
        return sum;
    };
    const auto endLine = [&](size_t end, size_t next) {
        lines.push_back({begin, end, widthUpTo(end)});
        // A lastBreak equal to begin means that the line has no place to break yet.
        begin = lastBreak = next;
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == U'\n') {
            endLine(i, i + 1);
            continue;
        }
        if (i > begin && MayBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
        // With advances of 1 and a width of 5, "aaa bbb" overflows at its second b. The line ends
        // at index 4 with width 3, and the b's already passed belong to the next one.
        if (lastBreak > begin && widthUpTo(i + 1) > width) endLine(lastBreak, lastBreak);
    }
    // The rest is added even when empty, so empty text has one line and a final line feed opens
    // another.
    endLine(letters.size(), letters.size());
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}
