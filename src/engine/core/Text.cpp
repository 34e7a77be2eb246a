/*
 * Converts between UTF-8 and code points, and splits, trims and replaces text byte by byte; the
 * functions share no state.
 */
#include "engine/core/Text.h"

#include <bit>

namespace Text {

std::u32string Decode(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string result;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        const int length = std::countl_one(lead);
        // The number of leading one bits gives the length, and the mask strips them. E2 82 AC has
        // length 3 and builds up 2, 0x82, then 0x20AC. A byte that is no continuation ends the
        // sequence early and is read as the next lead.
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (utf8[i++] & 0x3F);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length && code <= 0x10FFFF);
        result += valid ? code : kReplacement;
    }
    return result;
}

std::string Encode(std::u32string_view characters) {
    std::string result;
    for (const char32_t code : characters) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // For 0x20AC `trailing` is 2 and the marker is 0xE0, which gives E2 82 AC.
        const unsigned lead = trailing == 0 ? 0 : 0xFF80 >> trailing & 0xFF;
        result += static_cast<char>(lead | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Searching on behind the inserted text keeps a `to` that contains `from` from being replaced
    // without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// "a,,b" gives three pieces, the middle one empty, and empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// The result is a view into the caller's characters, which must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace Text
