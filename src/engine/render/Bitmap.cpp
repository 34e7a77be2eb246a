/*
 * Converts between picture files and pixels with alpha multiplied in. Decode multiplies it in
 * after SDL has brought the file to RGBA, Save divides it out of a copy, and Halved averages
 * blocks of pixels. Checked turns a null surface into an exception and otherwise takes over
 * freeing it.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("bad picture: ") + SDL_GetError());
    return {surface, &SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    // The final 1 lets SDL_image close the stream, also when loading fails.
    const Surface file = Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const Surface rgba = Checked(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so they are found by pitch, which is in bytes.
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < bitmap.width; ++x, source += 4) {
            const int alpha = source[3];
            bitmap.At(x, y) = {source[0] * alpha / 255, source[1] * alpha / 255, source[2] * alpha / 255, alpha};
        }
    }
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& path) const {
    constexpr int kJpegQuality = 92;
    std::vector<glm::u8vec4> straight = pixels;
    for (glm::u8vec4& pixel : straight) {
        // Rounding down loses a little: 200 at alpha 128 is stored as 100 and comes back as 199.
        // Alpha 0 is skipped because it cannot be divided by.
        if (pixel.a > 0) pixel = {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
    }
    // The surface borrows the memory of straight, which must outlive it.
    const Surface surface = Checked(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    const int result = path.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality)
                                                  : IMG_SavePNG(surface.get(), path.c_str());
    if (result != 0) throw std::runtime_error("cannot write " + path.string());
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up: 5 columns become 3, and the last one reads column 4 twice through
    // Clamped.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto at = [&](int right, int down) { return glm::ivec4(Clamped(2 * x + right, 2 * y + down)); };
            half.At(x, y) = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
        }
    }
    return half;
}
