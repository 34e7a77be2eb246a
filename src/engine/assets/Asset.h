#pragma once

#include <string>

/// Anything loaded by key. It is shared, and freed with its last holder.
class Asset {
public:
    virtual ~Asset() = default;

    /// The file's name without folder and extension.
    std::string name;
};

struct TextAsset : Asset {
    std::string text;
};
