/*
 * Finds sprites in a catalogue read from the baked index, and turns them into texture regions on
 * demand. Region picks one of several halved versions and keeps it either in the shared pages or
 * in a texture of the sprite's own. Sprites with a file decode it anew for each version they need,
 * while those made from a bitmap keep their pixels. Regions in shared pages go stale when the
 * pages are emptied, so callers ask again instead of storing them.
 */
#include "engine/render/Sprite.h"

#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

std::shared_ptr<Sprite> Sprite::Find(const std::string& fullName) {
    auto& catalogue = Immortal<std::unordered_map<std::string, std::shared_ptr<Sprite>>>();
    if (catalogue.empty()) {
        const Json index = Json::parse(ReadFile(Assets::PathOf("Sprites/index.json")));
        for (const Json& entry : index) {
            const std::string key = entry["name"];
            // If the index lists a name twice, the later entry wins.
            const auto sprite = catalogue[key] = std::make_shared<Sprite>();
            // "Menu/icon" gives "icon". Without a slash, rfind gives npos, and adding 1 wraps to
            // 0, which keeps the whole name.
            sprite->name = key.substr(key.rfind('/') + 1);
            sprite->size = ValueFrom<Vec2>(entry["size"]);
            sprite->border = ValueOr(entry, "border", Vec4(0));
            sprite->bakedScale_ = entry["scale"];
            sprite->file_ = entry["file"];
        }
    }
    const auto found = catalogue.find(fullName);
    return found == catalogue.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> Sprite::FromJson(const Json& fullName) {
    auto sprite = Find(fullName.get<std::string>());
    if (!sprite) throw std::runtime_error("there is no sprite " + fullName.get<std::string>());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap bitmap) {
    const auto sprite = std::make_shared<Sprite>();
    sprite->size = {bitmap.width, bitmap.height};
    sprite->bitmap_ = std::move(bitmap);
    return sprite;
}

Bitmap Sprite::Pixels(int level) const {
    Bitmap pixels = file_.empty() ? bitmap_ : Bitmap::Decode(ReadFile(Assets::PathOf(file_)));
    for (; level > 0; --level) pixels = pixels.Halved();
    return pixels;
}

TextureRegion Sprite::Region(float pixelsPerUnit) {
    int level = 0;
    float scale = bakedScale_;
    // Halves for as long as the result still has enough pixels. From a baked scale of 2 with 0.4
    // wanted, it goes to 1 and then 0.5, and stops at level 2 because 0.25 would be too coarse.
    for (; level + 1 < kLevels && scale / 2 >= pixelsPerUnit; scale /= 2) ++level;

    // A picture that comes and goes with its holder would never leave the shared pages.
    if (file_.empty() || std::max(size.x, size.y) * scale > TexturePages::kLargestSide) {
        if (!own_[level]) own_[level] = std::make_unique<Texture>(Pixels(level), Texture::Wrap::Clamp);
        return {own_[level].get()};
    }
    // A slot is invalid before its first use and again after the pages were emptied; either way
    // the picture is packed anew.
    if (!slots_[level].IsValid()) slots_[level] = TexturePages::Add(Pixels(level));
    return slots_[level].region;
}

const Texture& Sprite::Repeating() {
    // Wrapping works on whole textures only, so a region of a shared page could not tile.
    if (!repeating_) repeating_ = std::make_unique<Texture>(Pixels(0), Texture::Wrap::Repeat);
    return *repeating_;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto sprite = Sprite::Find(name + "/" + spriteName);
    if (!sprite) Log::Error("The atlas " + name + " has no sprite " + spriteName);
    return sprite;
}
