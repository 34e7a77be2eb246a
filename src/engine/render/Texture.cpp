/*
 * Owns textures and framebuffers on the device, and holds the full-screen passes that copy, blur
 * and smooth one target into another. Creating, writing or drawing binds things and leaves them
 * bound, so code that follows must bind what it needs. The passes draw a single triangle without
 * vertex data and switch off blending and culling for themselves. A source must be a different
 * texture from the target, since GL does not define reading from what is being drawn into.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/render/Program.h"

Texture::Texture(int width, int height) : size_(width, height) {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and without them the texture would count as incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap, Wrap wrap) : Texture(bitmap.width, bitmap.height) {
    // Write leaves the texture bound, which the mipmap and parameter calls below rely on.
    Write(0, 0, bitmap);
    if (wrap == Wrap::Clamp) return;
    // Mipmaps are made from the pixels present at this moment; a later Write would not renew them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

Texture::~Texture() { glDeleteTextures(1, &handle_); }

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

// A side of zero, as a minimised window may give, becomes 1, because a framebuffer with an empty
// attachment is incomplete.
RenderTexture::RenderTexture(int width, int height, bool depth) : Texture(std::max(width, 1), std::max(height, 1)) {
    glGenFramebuffers(1, &framebuffer_);
    // The attachments go to the framebuffer that is bound, so this comes first. The new target
    // also stays bound after construction.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
    if (!depth) return;
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &framebuffer_);
    // Without depth the name is still 0, which GL ignores.
    glDeleteRenderbuffers(1, &depth_);
}

void RenderTexture::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTexture::CopyFrom(const RenderTexture& source) {
    Bind();
    // Bind sets both the reading and the drawing side, so the reading side has to be redirected
    // after it. It stays on the source afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer_);
    glBlitFramebuffer(0, 0, source.Size().x, source.Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void RenderTexture::BlurFrom(const RenderTexture& source, Axis axis, float spacing) {
    Bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Leaves whatever vertex array was bound last, so that the three vertices do not read its
    // buffers.
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, source.Handle());
    const Vec2 direction = axis == Axis::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // From pixels to texture coordinates: a spacing of 2 on a source 400 wide is a step of 0.005.
    Program::Use("blur").Set("tapStep", Vec4(direction * spacing / Vec2(source.Size()), 0, 0));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void RenderTexture::SmoothFrom(const RenderTexture& source, const Backing& backing, const Rect& edges) {
    // Taps reach this far beyond an edge.
    constexpr int kReach = 8;
    Bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, backing.texture ? backing.texture->Handle() : 0);
    // Other code here binds textures without choosing a unit, so unit 0 must be the active one
    // again.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.Handle());
    const Vec4 tint = backing.tint.Channels();
    const auto pass = [&](const std::string& features, glm::ivec2 low, glm::ivec2 high) {
        if (high.x <= low.x || high.y <= low.y) return;
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        Program::Use("smooth", features)
            .Set("texel", Vec4(1.0f / Vec2(source.Size()), 0, 0))
            .Set("picture", 0)
            .Set("backing", 1)
            .Set("backingPlace", Vec4(backing.offset, backing.scale))
            .Set("backingTint", Vec4(Vec3(tint) * tint.a, tint.a));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // Only where meshes were drawn are there hard edges; elsewhere the picture is only laid over the backing.
    const glm::ivec2 size = Size();
    const Rect within = edges.Intersection({Vec2(0), Vec2(1)});
    glEnable(GL_SCISSOR_TEST);
    if (within.IsEmpty()) {
        pass("", glm::ivec2(0), size);
    } else {
        // Grows the area by the reach and keeps it inside the target. On 1000 pixels, edges from
        // 0.25 to 0.5 give 242 to 508.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(within.min * Vec2(size))) - kReach, glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(within.max * Vec2(size))) + kReach, size);
        pass("EDGES", low, high);
        // Full-width strips below and above, then the pieces left and right of the middle.
        // Together with the EDGES pass they cover each pixel once; strips without area are skipped
        // by `pass`.
        pass("", glm::ivec2(0), glm::ivec2(size.x, low.y));
        pass("", glm::ivec2(0, high.y), size);
        pass("", glm::ivec2(0, low.y), glm::ivec2(low.x, high.y));
        pass("", glm::ivec2(high.x, low.y), glm::ivec2(size.x, high.y));
    }
    glDisable(GL_SCISSOR_TEST);
}

Bitmap RenderTexture::Read() const {
    Bitmap bitmap(Size().x, Size().y);
    Bind();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL hands over the bottom row first, while a Bitmap starts at the top. Rows are swapped in
    // pairs, and with an odd height the middle one stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
    return bitmap;
}
