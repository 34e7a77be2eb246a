/*
 * Numbers layer names in order of first use, starting with the two that have constants.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

int Layers::Named(std::string_view name) {
    static std::vector<std::string> names{"Default", "UI"};
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // With 32 names stored, a new one would need bit 32 of a mask that ends at bit 31.
    if (index == std::numeric_limits<Mask>::digits) throw std::length_error("too many layers");
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}
