#pragma once

#include <cmath>

#include "engine/core/Math.h"

/// Where on the target the vertices drawn so far may have left something, in the target's uv.
class Coverage {
public:
    /// A vertex at `position`, before `projection`.
    void Add(const Mat4& projection, Vec3 position) {
        const Vec4 clip = projection * Vec4(position, 1);
        // Behind the eye its triangles are cut at the edge of sight, and may reach anywhere; so may a broken one.
        if (!(clip.w > kNearest)) {
            whole_ = true;
            return;
        }
        const Vec2 uv = Vec2(clip) / clip.w * 0.5f + 0.5f;
        if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) {
            whole_ = true;
            return;
        }
        low_ = glm::min(low_, uv);
        high_ = glm::max(high_, uv);
    }
    void Add(const Coverage& other) {
        whole_ = whole_ || other.whole_;
        low_ = glm::min(low_, other.low_);
        high_ = glm::max(high_, other.high_);
    }
    /// Within the target; empty when nothing was drawn.
    Rect Area() const {
        if (whole_) return {Vec2(0), Vec2(1)};
        const Rect area{glm::max(low_, Vec2(0)), glm::min(high_, Vec2(1))};
        return area.IsEmpty() ? Rect{} : area;
    }

private:
    static constexpr float kNearest = 1e-6f;
    Vec2 low_{1e30f}, high_{-1e30f};
    bool whole_ = false;
};
