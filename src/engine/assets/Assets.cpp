/*
 * Finds, reads and shares assets by key. Load returns a copy that is still held elsewhere, or else
 * reads the file by its extension and remembers it. LoadAsync only queues a request, and Update
 * serves the queue through the same Load, on the thread that calls it. All of them share one
 * State, whose root is put in front of every key, so SetRoot comes before any loading.
 */
#include "engine/assets/Assets.h"

#include <deque>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Assets {
namespace {

/// A chain of small loads, each asked for by the one before, should not cost a frame apiece.
constexpr int kLoadsPerFrame = 32;

struct State {
    struct Request {
        std::string key;
        std::function<void(std::shared_ptr<Asset>)> done;
    };
    std::filesystem::path root;
    // Weak pointers let an asset go with its last outside holder; the entry stays, and the next
    // Load reads the file again.
    std::unordered_map<std::string, std::weak_ptr<Asset>> loaded;
    std::deque<Request> requests;
};

std::shared_ptr<Asset> Read(const std::filesystem::path& path) {
    const std::string extension = path.extension();
    if (extension == Template::kExtension) return std::make_shared<Template>(Json::parse(ReadFile(path)));
    if (extension == SpriteAtlas::kExtension) return std::make_shared<SpriteAtlas>();
    if (extension == ".jpg" || extension == ".png") return Sprite::FromBitmap(Bitmap::Decode(ReadFile(path)));
    if (extension == ".mat") return Material::FromJson(Json::parse(ReadFile(path)));
    if (extension == ".mesh") return Mesh::Decode(ReadFile(path));
    if (extension == ".ogg") return std::make_shared<AudioClip>(ReadFile(path));
    const auto text = std::make_shared<TextAsset>();
    text->text = ReadFile(path);
    return text;
}

}  // namespace

void SetRoot(std::filesystem::path folder) { Immortal<State>().root = std::move(folder); }

std::filesystem::path PathOf(const std::string& key) {
    // Normalizing first resolves inner dots: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const std::filesystem::path relative = std::filesystem::path(key).lexically_normal();
    if (relative.is_absolute() || relative.string().starts_with("..")) {
        throw std::runtime_error(key + " lies outside the assets folder");
    }
    return Immortal<State>().root / relative;
}

bool Exists(const std::string& key) {
    try {
        return std::filesystem::is_regular_file(PathOf(key));
    } catch (const std::runtime_error&) {
        // A key outside the folder counts as missing, and so does a file system error, which is
        // also a runtime_error.
        return false;
    }
}

std::shared_ptr<Asset> Load(const std::string& key) {
    // The key is looked up as spelled. A new key gets an empty entry here, whose lock gives null
    // and leads on to the read.
    if (auto shared = Immortal<State>().loaded[key].lock()) return shared;
    if (!Exists(key)) throw std::runtime_error("there is no asset " + key);
    try {
        const std::filesystem::path path = PathOf(key);
        const std::shared_ptr<Asset> asset = Read(path);
        asset->name = path.stem();
        Immortal<State>().loaded[key] = asset;
        return asset;
    } catch (const std::exception& error) {
        // Adds the key to errors from reading or parsing, which needn't name it. The missing-asset
        // error above stays outside the try, as it already does.
        throw std::runtime_error(key + ": " + error.what());
    }
}

void LoadAsync(std::string key, std::function<void(std::shared_ptr<Asset>)> done) {
    Immortal<State>().requests.push_back({std::move(key), std::move(done)});
}

bool IsLoading() { return !Immortal<State>().requests.empty(); }

std::string FindResource(const std::string& path) {
    // The order settles ties: if a path exists both as a template and as a .png, the template
    // wins.
    for (const char* extension :
         {Template::kExtension, SpriteAtlas::kExtension, ".png", ".jpg", ".ogg", ".json", ".txt"}) {
        if (std::string key = kResourceFolder + path + extension; Exists(key)) return key;
    }
    return "";
}

void Update() {
    auto& requests = Immortal<State>().requests;
    for (int count = 0; count < kLoadsPerFrame && !requests.empty(); ++count) {
        // The request leaves the queue before its callback runs, so the callback can queue more.
        // Those are served in this same Update while fewer than 32 have been handled.
        const State::Request request = std::move(requests.front());
        requests.pop_front();
        std::shared_ptr<Asset> asset;
        // The caller reports a missing asset in its own words; only a broken one needs explaining here.
        if (Exists(request.key)) Guarded([&] { asset = Load(request.key); });
        // Guarded apart from the load, so a load that throws still gets its callback, with null.
        Guarded([&] { request.done(asset); });
    }
}

}  // namespace Assets
