/*
 * Queues loads and shares one load among the requests for the same key. LoadAssetAsync serves a
 * cached key at once, or else files a waiter and starts the queue. Complete takes the front key
 * off, caches the asset, calls the waiters and starts the next load. A key stands in the queue
 * once, and has its waiters for as long as it stands there.
 */
#include "foundation/assets/AdrResManager.h"

#include <deque>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/core/Logging.h"

namespace AdrResManager {
namespace {

struct AdrResInfo {
    int ResCount;
    std::shared_ptr<Asset> Handle;
};

enum class AdrLoadType { None, Loading };

struct Waiter {
    Callback loaded;
    Action failed;
};

struct State {
    std::map<std::string, AdrResInfo> mDicCache;
    /// While a load runs, its key is the first.
    std::deque<std::string> mListWait;
    std::map<std::string, std::vector<Waiter>> mDicLoadedCallBack;
    AdrLoadType mAdrLoadType = AdrLoadType::None;
    TaskHandle sceneLoad;
};

void LoadNext();

void Complete(const std::shared_ptr<Asset>& asset) {
    State& state = Immortal<State>();
    const std::string key = state.mListWait.front();
    state.mListWait.pop_front();
    // Key and waiters leave the state before any callback runs, so a callback that asks for the
    // same key finds it cached or, after a failure, queues a fresh load.
    const std::vector<Waiter> waiters = std::move(state.mDicLoadedCallBack.extract(key).mapped());
    if (asset) {
        // Three waiters start the count at 3, and the entry exists before they are called, so a
        // waiter may release at once.
        state.mDicCache[key] = {static_cast<int>(waiters.size()), asset};
    } else {
        LogManager::LogError(fmt::format("Can't find {} ResObj,Please check the address", key));
    }
    for (const Waiter& waiter : waiters) {
        if (asset && waiter.loaded) Guarded([&] { waiter.loaded(asset); });
        if (!asset && waiter.failed) Guarded(waiter.failed);
    }
    // Still Loading while the waiters ran, so requests made inside them only joined the queue.
    state.mAdrLoadType = AdrLoadType::None;
    LoadNext();
}

void LoadNext() {
    State& state = Immortal<State>();
    if (state.mListWait.empty() || state.mAdrLoadType == AdrLoadType::Loading) return;
    state.mAdrLoadType = AdrLoadType::Loading;
    Assets::LoadAsync(state.mListWait.front(), Complete);
}

// The name is taken by value because the task goes on after its caller's arguments are gone.
Task SwitchScene(std::string name, std::function<void(const std::string&)> callBack) {
    Scene::Load(name);
    co_await NextFrame();
    if (callBack) callBack(name);
}

}  // namespace

void LoadAssetAsync(const std::string& key, Callback callback, Action failed) {
    State& state = Immortal<State>();
    if (const auto cached = state.mDicCache.find(key); cached != state.mDicCache.end()) {
        ++cached->second.ResCount;
        // The callback gets its own shared pointer, so the asset lasts through the call even if
        // the callback releases the last reference.
        if (callback) callback(std::shared_ptr(cached->second.Handle));
        return;
    }
    // A second request for a waiting key adds a waiter, not another load.
    if (!state.mDicLoadedCallBack.contains(key)) state.mListWait.push_back(key);
    state.mDicLoadedCallBack[key].push_back({std::move(callback), std::move(failed)});
    LoadNext();
}

void Release(const std::string& key) {
    auto& cache = Immortal<State>().mDicCache;
    if (!cache.contains(key)) return;
    // The count goes down inside this log call, so the line cannot be removed as mere logging.
    LogManager::LogWarning(fmt::format("资源:{}，剩余引用：{}", key, --cache[key].ResCount));
    // Only the cache's hold ends here; shared pointers held elsewhere keep the asset, and the next
    // request loads the key again.
    if (cache[key].ResCount <= 0) cache.erase(key);
}

int ResCount(const std::string& key) {
    const auto& cache = Immortal<State>().mDicCache;
    return cache.contains(key) ? cache.at(key).ResCount : 0;
}

void LoadAsyncScene(const std::string& sceneKey, std::function<void(const std::string&)> callBack) {
    // An unknown key leaves a running switch alone, and callBack is not called.
    if (!Assets::Exists("Scenes/" + sceneKey + Template::kExtension)) {
        return LogManager::LogError(fmt::format("Can't Load Scene,Please check key {} ", sceneKey));
    }
    // Cancelling during the one-frame wait drops the earlier request's callback.
    Immortal<State>().sceneLoad.Cancel();
    Immortal<State>().sceneLoad = Tasks::Start(nullptr, SwitchScene(sceneKey, std::move(callBack)));
}

}  // namespace AdrResManager
