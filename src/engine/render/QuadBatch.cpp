/*
 * Turns quads into vertices with premultiplied colour and holds them back so that many go out in
 * one draw. Add ends the running batch when the texture or the need for the effects shader
 * changes, and the setters end it before they replace state that Flush reads. Tint, grey and shine
 * travel in the vertices, so quads of differing styles can share a batch. The last batch waits
 * until the caller calls Flush.
 */
#include "engine/render/QuadBatch.h"

#include <GLES3/gl3.h>

#include "engine/render/Program.h"

QuadBatch::QuadBatch()
    : stream_(sizeof(Vertex), {{3, false, offsetof(Vertex, position)},
                               {2, false, offsetof(Vertex, uv)},
                               {4, true, offsetof(Vertex, color)},
                               {2, false, offsetof(Vertex, greyAndShine)}}) {}

void QuadBatch::SetProjection(const Mat4& projection) {
    Flush();
    projection_ = projection;
}

void QuadBatch::SetRoundedClip(const RoundedClip& clip) {
    if (clip != clip_) Flush();
    clip_ = clip;
}

void QuadBatch::Add(std::span<const Quad> quads, const Mat4& placement, const Style& style) {
    constexpr float kOutOfTheShine = 2;
    const bool shines = style.shine != Vec4(0);
    const bool effects = style.grey || shines;
    for (const Quad& quad : quads) {
        // Flush binds texture_ and reads effects_, so it must run before both are replaced. The
        // first quad finds no indices waiting, so the null texture is never used.
        if (quad.texture != texture_ || effects != effects_) Flush();
        texture_ = quad.texture;
        effects_ = effects;

        // With alpha multiplied in, light that adds is simply a colour that covers nothing.
        const Vec4 color = glm::clamp((quad.color * style.tint).Channels(), 0.0f, 1.0f);
        // Adding 0.5 makes the cut to bytes round: red 1 at alpha 0.5 gives 127.5 + 0.5, stored as
        // 128.
        const glm::u8vec4 packed(Vec4(Vec3(color) * color.a, quad.additive ? 0 : color.a) * 255.0f + 0.5f);
        const auto base = static_cast<uint32_t>(vertices_.size());
        for (int i = 0; i < 4; ++i) {
            // A grey quad can share a batch with a shining one, so it needs a distance too.
            const float shine = shines ? glm::dot(style.shine, Vec4(quad.corners[i], 1)) : kOutOfTheShine;
            vertices_.push_back({TransformPoint(placement, quad.corners[i]), quad.uvs[i], packed, {style.grey, shine}});
        }
        // Two triangles share the diagonal from corner 0 to corner 2: base 4 gives 4, 5, 6 and 4,
        // 6, 7.
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void QuadBatch::Flush() {
    if (indices_.empty()) return;
    const bool rounded = clip_.radius > 0;
    const Program& program = Program::Use("flat", std::string(effects_ ? "EFFECTS " : "") + (rounded ? "ROUNDED" : ""));
    program.Set("projection", projection_);
    if (rounded) {
        program.Set("clipBox", Vec4(clip_.rect.Center(), clip_.rect.Size() / 2.0f))
            .Set("clipRadius", Vec4(clip_.radius));
    }
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, texture_->Handle());
    stream_.Draw(std::as_bytes(std::span(vertices_)), indices_);
    vertices_.clear();
    indices_.clear();
}
