#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/render/TexturePages.h"

/// A picture with a size in screen units. Its pixels are read when it is first drawn.
class Sprite : public Asset {
public:
    Vec2 size{0};
    Vec4 border{0};  ///< left, top, right, bottom: the rim that a sliced image does not stretch

    /// By "Atlas/name". Nothing when the bake made no such sprite.
    static std::shared_ptr<Sprite> Find(const std::string& fullName);
    /// A field names a sprite as Find does. Throws when it is missing.
    static std::shared_ptr<Sprite> FromJson(const Json& fullName);
    /// One unit for each pixel.
    static std::shared_ptr<Sprite> FromBitmap(Bitmap bitmap);

    /// The smallest version that is sharp at this many pixels for each of its own units.
    TextureRegion Region(float pixelsPerUnit);
    /// The picture as a texture that tiles.
    const Texture& Repeating();

private:
    static constexpr int kLevels = 5;
    Bitmap Pixels(int level) const;

    std::string file_;
    Bitmap bitmap_;
    float bakedScale_ = 1;
    std::array<TexturePages::Slot, kLevels> slots_;
    std::array<std::unique_ptr<Texture>, kLevels> own_;
    std::unique_ptr<Texture> repeating_;
};

/// A named set of sprites.
class SpriteAtlas : public Asset {
public:
    static constexpr const char* kExtension = ".atlas";

    /// Logs an error and gives nothing for a name that the atlas lacks.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
};
