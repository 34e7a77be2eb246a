#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

/// A sprite stretched over its node. A sprite with a border is sliced, so that its rim keeps its size.
class Image : public Graphic {
public:
    /// Where the part that shows grows from. A radial fill runs clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    std::shared_ptr<Sprite> sprite;
    /// Without a sprite, draws the plain colour instead of nothing.
    bool solid = false;
    bool preserveAspect = false;
    bool additive = false;
    float borderScale = 1;
    Fill fill = Fill::Left;
    /// A sliced image shrinks to this share and keeps both ends; any other is cut off there.
    float fillAmount = 1;
    /// Repeats the sprite at its own size, shifted by `tileOffset` sprites.
    bool tiled = false;
    Vec2 tileOffset{0};

    FIELDS_AFTER(Graphic, sprite, solid, preserveAspect, additive, borderScale, fill, fillAmount, tiled, tileOffset)

    void SetNativeSize();

protected:
    void Build(const View& view, std::vector<Quad>& quads) override;

private:
    Rect FilledPart(const Rect& rect) const;
    void BuildSliced(const Rect& rect, const View& view, std::vector<Quad>& quads) const;
    void BuildRadial(const Rect& rect, const TextureRegion& region, std::vector<Quad>& quads) const;
};

/// An image in the world, at its sprite's own size.
class SpriteRenderer : public Image {
public:
    float pixelsPerUnit = 100;

    FIELDS_AFTER(Image, pixelsPerUnit)

protected:
    void Build(const View& view, std::vector<Quad>& quads) override;
};

/// Shows a render texture.
class RawImage : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;

protected:
    void Build(const View& view, std::vector<Quad>& quads) override;
};
