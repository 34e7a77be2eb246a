#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// Pixels in memory: RGBA with alpha multiplied in, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<glm::u8vec4> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, glm::u8vec4 fill = glm::u8vec4(0))
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    /// Reads a PNG or a JPEG. Throws for anything else.
    static Bitmap Decode(std::string_view bytes);
    /// Writes a JPEG for the extension ".jpg", else a PNG.
    void Save(const std::filesystem::path& path) const;

    glm::u8vec4& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    /// A position outside reads the nearest edge.
    glm::u8vec4 Clamped(int x, int y) const {
        return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
    }
    Bitmap Halved() const;
};
