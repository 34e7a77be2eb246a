#pragma once

#include <cstdint>
#include <string_view>

/// Named groups of nodes, by which cameras choose what to draw and physics queries what to hit.
namespace Layers {

using Mask = uint32_t;

constexpr int kDefault = 0;
constexpr int kUI = 1;
constexpr Mask kAll = ~Mask{0};

/// A name that is new gets the next free layer.
int Named(std::string_view name);
constexpr Mask MaskOf(int layer) { return Mask{1} << layer; }
inline Mask MaskOf(std::string_view name) { return MaskOf(Named(name)); }

}  // namespace Layers
