#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/scene/Node.h"

inline namespace ExtendEnum {

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

}  // namespace ExtendEnum

/// A sum that stops at the ends of the range instead of wrapping. Counts from a save may be anything.
constexpr int SaturatingAdd(int a, int64_t b) {
    return static_cast<int>(
        std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// One coordinate of a position; the setters keep the other two.
inline namespace TransformExtension {

inline float GetLocalPosX(const Ref<Node>& node) { return node->LocalPosition().x; }
inline float GetLocalPosY(const Ref<Node>& node) { return node->LocalPosition().y; }
inline float GetLocalPosZ(const Ref<Node>& node) { return node->LocalPosition().z; }
inline void SetLocalPosX(const Ref<Node>& node, float x) {
    node->SetLocalPosition({x, GetLocalPosY(node), GetLocalPosZ(node)});
}
inline void SetLocalPosY(const Ref<Node>& node, float y) {
    node->SetLocalPosition({GetLocalPosX(node), y, GetLocalPosZ(node)});
}
inline void SetLocalPosZ(const Ref<Node>& node, float z) {
    node->SetLocalPosition({GetLocalPosX(node), GetLocalPosY(node), z});
}

inline float GetPosX(const Ref<Node>& node) { return node->Position().x; }
inline float GetPosY(const Ref<Node>& node) { return node->Position().y; }
inline float GetPosZ(const Ref<Node>& node) { return node->Position().z; }
inline void SetPosX(const Ref<Node>& node, float x) { node->SetPosition({x, GetPosY(node), GetPosZ(node)}); }
inline void SetPosY(const Ref<Node>& node, float y) { node->SetPosition({GetPosX(node), y, GetPosZ(node)}); }
inline void SetPosZ(const Ref<Node>& node, float z) { node->SetPosition({GetPosX(node), GetPosY(node), z}); }

}  // namespace TransformExtension
