#pragma once

#include "engine/render/Texture.h"

/// Shared textures into which sprites and glyphs are packed when first drawn, so that a page is a few draw calls.
namespace TexturePages {

constexpr int kLargestSide = 1000;  ///< pixels; a larger picture needs a texture of its own

/// A region that was handed out, good until the pages are emptied.
struct Slot {
    TextureRegion region;
    int generation = -1;

    bool IsValid() const;
};

Slot Add(const Bitmap& bitmap);
TextureRegion White();

/// Between frames: empties the pages once they have grown too many. What is still in use comes back by itself.
void Trim();

}  // namespace TexturePages
