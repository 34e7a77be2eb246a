#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Asset.h"

/// Loads baked assets. A key is a path below the assets folder, and its extension tells the kind:
/// .template, .atlas, .jpg (a sprite), .mat, .mesh, .ogg; anything else is text.
namespace Assets {

/// The folder of the built-in resources, which older code loads by path without an extension.
inline constexpr const char* kResourceFolder = "Resources/";

void SetRoot(std::filesystem::path folder);
/// Throws for a key that would leave the assets folder.
std::filesystem::path PathOf(const std::string& key);
bool Exists(const std::string& key);

/// Throws, naming the key, when the asset is missing or malformed.
std::shared_ptr<Asset> Load(const std::string& key);

template <class T>
std::shared_ptr<T> Load(const std::string& key) {
    auto asset = std::dynamic_pointer_cast<T>(Load(key));
    if (!asset) throw std::runtime_error(key + " is another kind of asset");
    return asset;
}

/// Calls back from a later Update, in request order, with nothing when the load failed.
void LoadAsync(std::string key, std::function<void(std::shared_ptr<Asset>)> done);
bool IsLoading();

/// The key of a built-in resource, whatever its extension; empty when there is none.
std::string FindResource(const std::string& path);

void Update();

}  // namespace Assets
