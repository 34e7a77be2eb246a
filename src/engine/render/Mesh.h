#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

/// Triangles, in one part for each material slot. A triangle a, b, c faces the way of cross(b - a, c - a).
struct Mesh : Asset {
    struct Vertex {
        Vec3 position{0}, normal{0};
        Vec2 uv{0};
        glm::u8vec4 color{255};  ///< multiplies the material's
    };
    struct Part {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    struct Box {
        Vec3 min{0}, max{0};
    };

    std::vector<Part> parts;

    /// Adds another mesh's parts to the parts of the same number, counted from `firstPart`.
    void Append(const Mesh& other, const Mat4& placement, size_t firstPart = 0);
    Box Bounds() const;

    std::string Encode() const;
    /// Throws when the bytes are not a whole mesh.
    static std::shared_ptr<Mesh> Decode(std::string_view bytes);
    /// A field names a mesh by its key.
    static std::shared_ptr<Mesh> FromJson(const Json& key);
};
