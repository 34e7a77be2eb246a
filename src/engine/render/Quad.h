#pragma once

#include <array>

#include "engine/render/Texture.h"

/// A textured, four-cornered piece of a flat graphic. Corners go bottom left, top left, top right, bottom right.
struct Quad {
    std::array<Vec3, 4> corners;
    std::array<Vec2, 4> uvs;
    const Texture* texture = nullptr;
    Color color;
    bool additive = false;

    /// Shows `region` over `rect`.
    static Quad Of(const Rect& rect, const TextureRegion& region, Color color) {
        const Rect& uv = region.uv;
        return {
            {Vec3(rect.min, 0), Vec3(rect.min.x, rect.max.y, 0), Vec3(rect.max, 0), Vec3(rect.max.x, rect.min.y, 0)},
            {Vec2(uv.min.x, uv.max.y), uv.min, Vec2(uv.max.x, uv.min.y), uv.max},
            region.texture,
            color};
    }
};
