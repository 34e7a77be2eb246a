/*
 * Turns sprites, plain colour and render textures into quads. A canvas image is tiled as one
 * repeating quad, sliced into up to nine cells when its sprite has a border, or stretched as one
 * quad or a fan of wedges. Tiling wins over slicing, and neither draws a radial fill. Positions
 * grow upwards but v grows downwards, so the vertical axis is turned round where the two meet.
 */
#include "engine/canvas/Image.h"

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(RawImage);

namespace {

/// The texture coordinate of a point, when `region` is stretched over `rect`.
Vec2 UvAt(Vec2 point, const Rect& rect, const TextureRegion& region) {
    const Vec2 share = (point - rect.min) / rect.Size();
    return glm::mix(region.uv.min, region.uv.max, Vec2(share.x, 1 - share.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) node->SetSize(sprite->size);
}

// Left at 0.25 on a width of 200 misses 150, so the right edge moves in and 50 remain. Radial
// keeps the whole rectangle, as the wedges do the cutting.
Rect Image::FilledPart(const Rect& rect) const {
    Rect part = rect;
    const Vec2 missing = rect.Size() * (1 - Clamp01(fillAmount));
    switch (fill) {
        case Fill::Left: part.max.x -= missing.x; break;
        case Fill::Right: part.min.x += missing.x; break;
        case Fill::Bottom: part.max.y -= missing.y; break;
        case Fill::Top: part.min.y += missing.y; break;
        case Fill::Radial: break;
    }
    return part;
}

void Image::Build(const View& view, std::vector<Quad>& quads) {
    Rect rect = node->LocalRect();
    // Written as a negation so that a NaN amount also draws nothing. The empty check keeps later
    // divisions by the size from meeting zero.
    if ((!sprite && !solid) || rect.IsEmpty() || !(fillAmount > 0)) return;

    if (sprite && tiled) {
        // A positive offset moves the pattern left and down.
        const Vec2 start(tileOffset.x, -tileOffset.y);
        quads.push_back(Quad::Of(rect, {&sprite->Repeating(), {start, start + rect.Size() / sprite->size}}, color));
    } else if (sprite && sprite->border != Vec4(0)) {
        BuildSliced(FilledPart(rect), view, quads);
    } else {
        Vec2 stretch = sprite ? rect.Size() / sprite->size : Vec2(1);
        if (sprite && preserveAspect) {
            // The smaller stretch fits both axes: a 100 by 50 sprite in a 200 by 200 box takes 2,
            // not 4, and becomes 200 by 100 in the centre.
            stretch = Vec2(std::min(stretch.x, stretch.y));
            rect = {rect.Center() - sprite->size * stretch / 2.0f, rect.Center() + sprite->size * stretch / 2.0f};
        }
        const TextureRegion region =
            sprite ? sprite->Region(view.pixelsPerUnit * std::max(stretch.x, stretch.y)) : TexturePages::White();
        const Rect part = FilledPart(rect);
        // Measured against the whole rectangle, so a partial fill cuts the picture off instead of
        // squeezing it.
        const Rect uv{UvAt({part.min.x, part.max.y}, rect, region), UvAt({part.max.x, part.min.y}, rect, region)};
        fill == Fill::Radial ? BuildRadial(rect, region, quads)
                             : quads.push_back(Quad::Of(part, {region.texture, uv}, color));
    }
    for (Quad& quad : quads) quad.additive = additive;
}

void Image::BuildSliced(const Rect& rect, const View& view, std::vector<Quad>& quads) const {
    const Vec4 border = sprite->border;
    // The tiny minimum avoids a division by zero when one axis has no border.
    const Vec2 rims = glm::max(Vec2(border.x + border.z, border.y + border.w), 1e-3f);
    // A rim that does not fit shrinks on both axes, so that round corners stay round.
    const Vec2 room = rect.Size() / rims;
    // With rims of 30 and 30 in a width of 30, room is 0.5, so each rim becomes 15 and they just
    // meet.
    const float scale = std::min({borderScale, room.x, room.y});
    const TextureRegion region = sprite->Region(view.pixelsPerUnit * borderScale);

    const std::array xs{rect.min.x, rect.min.x + border.x * scale, rect.max.x - border.z * scale, rect.max.x};
    // Runs from the top down, in step with the rows of `cuts`.
    const std::array ys{rect.max.y, rect.max.y - border.y * scale, rect.min.y + border.w * scale, rect.min.y};
    const std::array cuts{Vec2(0), Vec2(border.x, border.y) / sprite->size,
                          1.0f - Vec2(border.z, border.w) / sprite->size, Vec2(1)};
    const auto uvAt = [&](int column, int row) {
        return glm::mix(region.uv.min, region.uv.max, Vec2(cuts[column].x, cuts[row].y));
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            // The middle cells vanish when the rims meet, and a side without a border has no
            // cells.
            if (cell.IsEmpty()) continue;
            quads.push_back(Quad::Of(cell, {region.texture, {uvAt(column, row), uvAt(column + 1, row + 1)}}, color));
        }
    }
}

void Image::BuildRadial(const Rect& rect, const TextureRegion& region, std::vector<Quad>& quads) const {
    constexpr int kOctants = 8;
    const auto onEdge = [&](float octants) {
        const float angle = glm::radians(octants * 360 / kOctants);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the direction out to a square's edge, which is then
        // scaled to the rectangle. One octant, 45 degrees, lands exactly on the top right corner.
        return rect.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * rect.Size() / 2.0f;
    };
    const float end = Clamp01(fillAmount) * kOctants;
    // Eighths put every corner on a wedge boundary, so no wedge cuts across one. An amount of 0.3
    // gives 2.4: two full wedges and a last one from 2 to 2.4.
    for (int octant = 0; static_cast<float>(octant) < end; ++octant) {
        const auto from = static_cast<float>(octant);
        const std::array points{rect.Center(), onEdge(from), onEdge(std::min(from + 1, end)), rect.Center()};
        Quad& wedge = quads.emplace_back(Quad::Of(rect, region, color));
        for (int i = 0; i < 4; ++i) {
            wedge.corners[i] = Vec3(points[i], 0);
            wedge.uvs[i] = UvAt(points[i], rect, region);
        }
    }
}

void SpriteRenderer::Build(const View& view, std::vector<Quad>& quads) {
    if (!sprite) return;
    // A sprite 200 wide at 100 pixels per unit spans -1 to 1.
    const Vec2 half = sprite->size / pixelsPerUnit / 2.0f;
    quads.push_back(Quad::Of({-half, half}, sprite->Region(view.pixelsPerUnit / pixelsPerUnit), color));
    quads.back().additive = additive;
}

void RawImage::Build(const View&, std::vector<Quad>& quads) {
    // The v range is reversed compared with sprites: the top edge samples v = 1.
    if (texture) quads.push_back(Quad::Of(node->LocalRect(), {texture.get(), {{0, 1}, {1, 0}}}, color));
}
