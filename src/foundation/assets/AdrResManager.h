#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Task.h"

/// Loads assets by key: one at a time, in request order, and counted by key.
/// A callback whose maker may be destroyed meanwhile is wrapped in WhileAlive.
namespace AdrResManager {

using Callback = std::function<void(const std::shared_ptr<Asset>&)>;

/// Calls back at once when the key is cached. Each call of `callback` counts one reference.
/// A failed load is logged, and calls only `failed`.
void LoadAssetAsync(const std::string& key, Callback callback, Action failed = nullptr);
/// Returns one reference. At none the key is forgotten.
void Release(const std::string& key);
/// 0 for a key that is not cached.
int ResCount(const std::string& key);

/// LoadAssetAsync for a task to await. Nothing when the load failed or the asset is of another kind.
template <class T>
Async<std::shared_ptr<T>> Load(std::string key) {
    const auto result = std::make_shared<std::optional<std::shared_ptr<T>>>();
    LoadAssetAsync(
        key, [result](const std::shared_ptr<Asset>& asset) { *result = std::dynamic_pointer_cast<T>(asset); },
        [result] { *result = nullptr; });
    co_await Until([result] { return result->has_value(); });
    co_return **result;
}

/// Replaces the current scene, and calls back with the name of the new one. A second request replaces the first.
void LoadAsyncScene(const std::string& sceneKey, std::function<void(const std::string&)> callBack);

}  // namespace AdrResManager
