#pragma once

#include <span>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/VertexStream.h"

/// Gathers quads into one draw call for as long as they share a texture and a style.
class QuadBatch {
public:
    struct Style {
        Color tint;
        bool grey = false;
        /// A band of light: at a corner p it lies dot(shine, (p, 1)) band widths away. Zero for none.
        Vec4 shine{0};
    };
    /// In pixels of the target.
    struct RoundedClip {
        Rect rect;
        float radius = 0;
        bool operator==(const RoundedClip&) const = default;
    };

    QuadBatch();
    void SetProjection(const Mat4& projection);
    void SetRoundedClip(const RoundedClip& clip);
    void Add(std::span<const Quad> quads, const Mat4& placement, const Style& style);
    void Flush();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        glm::u8vec4 color;
        Vec2 greyAndShine;
    };

    VertexStream stream_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Mat4 projection_{1};
    RoundedClip clip_;
    const Texture* texture_ = nullptr;
    bool effects_ = false;
};
