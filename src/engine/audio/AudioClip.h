#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

/// An Ogg Vorbis sound. A short one is decoded when first played; a long one is streamed.
class AudioClip : public Asset {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    explicit AudioClip(std::string ogg);

    float Length() const { return seconds_; }

private:
    friend class AudioSource;

    std::string ogg_;
    float seconds_ = 0;
    std::shared_ptr<void> decoded_;
};
