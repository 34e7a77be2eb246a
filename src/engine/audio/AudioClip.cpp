#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

template <class T>
T ReadAt(const std::string& bytes, size_t marker, size_t offset) {
    if (marker == std::string::npos || marker + offset + sizeof(T) > bytes.size()) {
        throw std::runtime_error("not an Ogg Vorbis file");
    }
    T value{};
    std::memcpy(&value, bytes.data() + marker + offset, sizeof value);
    return value;
}

}  // namespace

AudioClip::AudioClip(std::string ogg) : ogg_(std::move(ogg)) {
    // Read from the headers, so that the length is known even without a sound device.
    const auto rate = ReadAt<uint32_t>(ogg_, ogg_.find("\x01vorbis"), 12);
    const auto samples = ReadAt<int64_t>(ogg_, ogg_.rfind("OggS"), 6);
    if (rate == 0) throw std::runtime_error("not an Ogg Vorbis file");
    seconds_ = static_cast<float>(samples) / static_cast<float>(rate);
}
