/*
 * Makes readable names out of compiler type names and macro arguments.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence the free.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = spelled ? spelled.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // Searches back from the first '<', so colons inside template arguments are passed over:
    // "a::Pool<b::Item>" gives "Pool<b::Item>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::vector<std::string_view> SplitNames(std::string_view names) {
    std::vector<std::string_view> result;
    for (size_t start = names.find_first_not_of(", "); start != std::string_view::npos;) {
        // For the last name this is npos, which also ends the loop.
        const size_t end = names.find_first_of(", ", start);
        result.push_back(names.substr(start, end - start));
        start = names.find_first_not_of(", ", end);
    }
    return result;
}
