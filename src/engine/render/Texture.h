#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

/// Pixels on the graphics device, top row at v = 0. Needs an open Display.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    Texture(int width, int height);
    /// A repeating texture gets mipmaps.
    Texture(const Bitmap& bitmap, Wrap wrap);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Write(int x, int y, const Bitmap& bitmap);
    unsigned Handle() const { return handle_; }
    glm::ivec2 Size() const { return size_; }

private:
    unsigned handle_ = 0;
    glm::ivec2 size_;
};

/// A texture that can be drawn into. As drawing goes, its bottom row is at v = 0.
class RenderTexture : public Texture {
public:
    enum class Axis { Horizontal, Vertical };

    /// With `depth`, what is drawn into it is depth-tested too.
    RenderTexture(int width, int height, bool depth = false);
    ~RenderTexture();

    /// Makes it the target of what is drawn next.
    void Bind() const;
    unsigned Framebuffer() const { return framebuffer_; }
    /// Stretches the source over the whole texture.
    void CopyFrom(const RenderTexture& source);
    /// One pass of a Gaussian blur whose taps lie `spacing` pixels apart.
    void BlurFrom(const RenderTexture& source, Axis axis, float spacing);
    /// What a picture is laid over where it is clear: a texture at uv = offset + scale * (the target's uv), tinted.
    struct Backing {
        const Texture* texture = nullptr;
        Vec2 offset{0}, scale{0};
        Color tint = kBlack;
    };
    /// The source with the stair-steps of its edges smoothed away, laid over the backing. Outside `edges`, in uv,
    /// the source is taken to have no hard edges, and is only laid over the backing.
    void SmoothFrom(const RenderTexture& source, const Backing& backing, const Rect& edges);
    Bitmap Read() const;

private:
    unsigned framebuffer_ = 0, depth_ = 0;
};

/// A part of a texture; `uv.min` is its top left.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv{Vec2(0), Vec2(1)};
};
