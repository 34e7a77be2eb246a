#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

/// The class name without its namespace.
std::string TypeName(const std::type_info& type);

/// Splits the stringised arguments of a macro: "a, b" gives {"a", "b"}.
std::vector<std::string_view> SplitNames(std::string_view names);

/// The values that EnumName searches. Specialise it for an enumeration that does not start near 0.
template <class E>
inline constexpr int kFirstEnumValue = 0;

namespace detail {

constexpr int kEnumValuesSearched = 40;

template <auto Value>
constexpr std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    const size_t start = text.find("Value = ");
    text = text.substr(start, text.find_first_of(";]", start) - start);
    // A value without a name is spelled as a cast.
    return text.back() <= '9' && text[text.find_last_not_of("0123456789")] == ')' ? ""
                                                                                  : text.substr(text.rfind(':') + 1);
}

template <class E>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{SpelledName<static_cast<E>(kFirstEnumValue<E> + I)>()...};
}(std::make_integer_sequence<int, kEnumValuesSearched>());

}  // namespace detail

/// The name of a scoped enumeration's value, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const int index = static_cast<int>(value) - kFirstEnumValue<E>;
    const bool named = index >= 0 && index < detail::kEnumValuesSearched && !detail::kEnumNames<E>[index].empty();
    return named ? std::string(detail::kEnumNames<E>[index]) : std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (int index = 0; index < detail::kEnumValuesSearched; ++index) {
        if (!name.empty() && detail::kEnumNames<E>[index] == name) return static_cast<E>(kFirstEnumValue<E> + index);
    }
    return std::nullopt;
}
