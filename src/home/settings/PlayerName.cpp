/*
 * Cleans, measures and cuts a typed name by whole characters, not bytes. Filter and Cut decode the
 * text to UTF-32, work on that and encode it again, so a multi-byte letter is never split. "A
 * b-c!" filters to "Ab-c".
 */
#include "home/settings/PlayerName.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace {

bool IsAsciiPunctuationOrSpace(char32_t c) {
    const bool allowed = c == U'-' || c == U'_';
    // The four ranges are the gaps around the ASCII digits and letters.
    const bool symbol =
        (c >= U' ' && c <= U'/') || (c >= U':' && c <= U'@') || (c >= U'[' && c <= U'`') || (c >= U'{' && c <= U'~');
    return symbol && !allowed;
}

bool IsWhiteSpace(char32_t c) {
    // The first range runs from tab to carriage return; the plain space is caught by the ASCII
    // test instead.
    return (c >= U'\t' && c <= U'\r') || c == U'\u0085' || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' || c == U'\u205F' ||
           c == U'\u3000';
}

// The full-width and typographic marks that Chinese keyboards give.
constexpr std::u32string_view kWidePunctuation = U"·！￥】【”“：？》《。，…（）";

bool IsBarred(char32_t c) {
    return IsAsciiPunctuationOrSpace(c) || IsWhiteSpace(c) || kWidePunctuation.find(c) != std::u32string_view::npos;
}

}  // namespace

namespace PlayerName {

std::string Filter(std::string_view typed) {
    std::u32string characters = Text::Decode(typed);
    std::erase_if(characters, IsBarred);
    return Text::Encode(characters);
}

size_t Length(std::string_view name) { return Text::CountCharacters(name); }

std::string Cut(std::string_view name, size_t count) {
    const std::u32string characters = Text::Decode(name);
    // A count beyond the end is fine: substr gives the whole name.
    return Text::Encode(std::u32string_view(characters).substr(0, count));
}

}  // namespace PlayerName
