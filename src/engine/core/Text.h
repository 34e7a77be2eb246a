#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Text {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);
inline size_t CountCharacters(std::string_view utf8) { return Decode(utf8).size(); }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// The number that the whole text spells, blanks around it aside.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Text
