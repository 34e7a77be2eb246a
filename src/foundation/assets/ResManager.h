#pragma once

#include <map>
#include <regex>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/core/MyQueue.h"
#include "foundation/core/Singleton.h"
#include "foundation/events/PubSubManager.h"

enum class ResType { Sprite, SpriteAtlas, SceneObject, Texture };

/// One cached resource.
struct ResData {
    /// A path that holds a web address anywhere, such as "http://" or "https://", is fetched from the web.
    static inline const std::regex RemoteReg{R"(http.?://)"};

    std::string Path;
    std::string Key;  ///< a sprite inside an atlas, or empty
    ::ResType ResType = ::ResType::Sprite;
    int RefCount = 0;
    std::shared_ptr<Asset> Content;

    /// A shared_ptr to a Sprite (for a texture too) or to a SpriteAtlas, or a Ref to a new instance of a template.
    Payload GetContent() const;
    void DelRef();
};

/// The older loader, which no feature uses: built-in resources and pictures from the web, counted by owner.
class ResManager : public Singleton<ResManager> {
public:
    template <class T>
    void Load(const std::string& path, int owner, std::function<void(T)> cb, ResType type) {
        Load<T>(path, "", owner, std::move(cb), type);
    }
    template <class T>
    void Load(const std::string& path, const std::string& key, int owner, std::function<void(T)> cb, ResType type) {
        Run(Fetch(path, key, owner, type, [cb = std::move(cb)](const Payload& content) {
            if (cb) cb(content.Or(T()));
        }));
    }
    /// Returns every reference that the owner took.
    void UnLoad(int owner);
    std::shared_ptr<ResData> GetCache(const std::string& path) const;

private:
    friend ResData;

    Task Fetch(std::string path, std::string key, int owner, ResType type, std::function<void(const Payload&)> cb);
    void Recycle(const std::string& path);

    MyQueue<ResData> DataPool;
    std::map<std::string, std::shared_ptr<ResData>> Cache;
    std::map<int, std::vector<std::string>> KeyToCachePathList;
};
