#include "engine/render/Screen.h"

namespace {

float height = Screen::kDefaultHeight;

}  // namespace

Vec2 Screen::Size() { return {kWidth, height}; }

void Screen::MatchShape(int windowWidth, int windowHeight) {
    // Pages are laid out for phones: a squatter or a taller window gets bars instead.
    constexpr float kTallest = 1750;
    height = std::clamp(std::round(kWidth * windowHeight / windowWidth), kDefaultHeight, kTallest);
}

Rect Screen::FitInto(Vec2 surface) {
    Vec2 size = glm::round(Size() * std::min(surface.x / kWidth, surface.y / height));
    if (surface.x - size.x <= 1 && surface.y - size.y <= 1) size = surface;
    const Vec2 corner = glm::floor((surface - size) * 0.5f);
    return {corner, corner + size};
}
