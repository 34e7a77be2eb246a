#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

/// Keyframes for the nodes below an animator.
struct Clip {
    enum class Property { x, y, z, pos, angle, rot, scale, scaleX, scaleY, size, alpha, color, fill, active, sprite };

    struct Key {
        float time = 0;
        Vec4 value{0};
        std::shared_ptr<Sprite> sprite;
        Ease ease = Ease::InOutSine;  ///< of the way from the key before to this one
    };
    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;
    };

    std::string name;
    float length = 0;  ///< seconds
    bool loop = false;
    std::string next;  ///< the clip that follows it
    std::vector<Track> tracks;

    /// Poses the nodes below `root` as at that time.
    void Sample(Node& root, float time) const;
};

/// The clips of one animator, shared by all its copies.
struct ClipSet {
    std::vector<Clip> clips;

    /// {name: {"loop": flag, "next": name, "length": seconds, "Path/To/Node.property": [[time, value, ease], ...]}}
    static std::shared_ptr<ClipSet> FromJson(const Json& json);
};
