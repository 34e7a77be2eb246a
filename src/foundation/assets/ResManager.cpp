/*
 * Loads resources by path, from the web or from the built-in set, and shares them through a cache
 * that counts references. Fetch fills the cache, adds one reference and notes the path under the
 * owner. UnLoad walks those notes and gives each reference back, and the last one sends the entry
 * through Recycle into the pool, where Fetch finds its next entry.
 */
#include "foundation/assets/ResManager.h"

#include "engine/assets/Assets.h"
#include "engine/net/Web.h"
#include "engine/scene/Template.h"
#include "foundation/core/Logging.h"

namespace {

constexpr int LoadMax = 3;
constexpr size_t kLargestPicture = 16 << 20;
/// Each attempt; a host that never answers would otherwise hold its path's callers for the whole run.
constexpr float kDownloadSeconds = 8;

// A response that is not ok and a picture whose decoding throws each use up one attempt. With
// three attempts of 8 seconds, a silent host is given up after about 24 seconds, and the result is
// null.
Async<std::shared_ptr<Asset>> Download(std::string url) {
    for (int attempt = 0; attempt < LoadMax; ++attempt) {
        const Web::Response response =
            co_await Web::Send({.url = url, .timeoutSeconds = kDownloadSeconds, .mostBytes = kLargestPicture});
        try {
            if (response.ok) co_return Sprite::FromBitmap(Bitmap::Decode(response.body));
        } catch (const std::runtime_error& error) {
            LogManager::LogWarning(error.what());
        }
    }
    LogManager::LogError("Load Remot Resource Error URL =" + url);
    co_return nullptr;
}

Async<std::shared_ptr<Asset>> ReadResource(std::string path) {
    co_await NextFrame();
    const std::string key = Assets::FindResource(path);
    co_return key.empty() ? nullptr : Assets::Load(key);
}

}  // namespace

Payload ResData::GetContent() const {
    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(Content);
    const auto original = std::dynamic_pointer_cast<Template>(Content);
    if (ResType == ::ResType::SceneObject) return original ? original->Instantiate() : nullptr;
    if (ResType == ::ResType::SpriteAtlas) return atlas;
    if (ResType == ::ResType::Sprite && !Key.empty()) return atlas ? atlas->GetSprite(Key) : nullptr;
    return std::dynamic_pointer_cast<Sprite>(Content);
}

void ResData::DelRef() {
    if (--RefCount <= 0) ResManager::instance().Recycle(Path);
}

Task ResManager::Fetch(std::string path, std::string key, int owner, ResType type,
                       std::function<void(const Payload&)> cb) {
    if (!Cache.contains(path)) {
        const bool remote = std::regex_search(path, ResData::RemoteReg);
        const std::shared_ptr<Asset> content = co_await (remote ? Download(path) : ReadResource(path));
        // A failed download ends here with no entry, reference or callback, so a later request
        // tries the web again. A built-in path that is not found goes on instead, and is cached
        // and answered with null content.
        if (remote && !content) co_return;
        // Another load of the same path may have ended meanwhile; both then count on one entry.
        if (!Cache.contains(path)) *(Cache[path] = DataPool.Dequeue()) = {.Path = path, .Content = content};
    }
    ResData& data = *Cache[path];
    // Key and type are those of the latest request. Nothing suspends between here and GetContent,
    // so overlapping requests for one atlas still get their own sprites.
    data.Key = key;
    data.ResType = type;
    ++data.RefCount;
    // One note per load: an owner that loads a path twice is listed twice, and UnLoad then returns
    // both references.
    KeyToCachePathList[owner].push_back(path);
    cb(data.GetContent());
}

void ResManager::UnLoad(int owner) {
    for (const std::string& path : KeyToCachePathList[owner]) {
        if (const std::shared_ptr<ResData> data = GetCache(path)) data->DelRef();
    }
    KeyToCachePathList.erase(owner);
}

std::shared_ptr<ResData> ResManager::GetCache(const std::string& path) const {
    return Cache.contains(path) ? Cache.at(path) : nullptr;
}

void ResManager::Recycle(const std::string& path) {
    const auto entry = Cache.extract(path);
    if (entry.empty()) return;
    entry.mapped()->Content.reset();
    DataPool.Enqueue(entry.mapped());
}
