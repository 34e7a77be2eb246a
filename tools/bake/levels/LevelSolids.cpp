// The shapes that a block may take within its cell, as convex solids of flat faces: what plates lie on, what a
// screw pins or is hidden by, and what the block collides as once it falls.
#include <fmt/format.h>

#include <numbers>
#include <sstream>

#include "bake/levels/LevelPlan.h"

namespace LevelPlan {
namespace {

/// Rings of a dome, from its rim to its tip.
constexpr int kDomeRings = 6;
/// A flat face this near to facing a plate's way is flat under it; a round, this near (25 degrees), is near enough
/// for a plate to lie against it, touching where it stands out furthest.
constexpr float kFacing = 0.999f, kFacingRound = 0.9f;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
// Whole only while kRoundSides is a multiple of four, since integer division drops the rest.
constexpr int kQuarterSides = kRoundSides / 4;

// Unit vectors with exactly one component that is not zero; AxisOf and the signs that PlanOf takes
// through Along rest on that.
const std::map<std::string, Vec3> kWays = {{"up", {0, 1, 0}},    {"down", {0, -1, 0}},  {"left", {-1, 0, 0}},
                                           {"right", {1, 0, 0}}, {"front", {0, 0, -1}}, {"back", {0, 0, 1}}};
const std::map<std::string, BlockShape::Form> kForms = {
    {"cube", BlockShape::Form::Cube},       {"half", BlockShape::Form::Half},   {"wedge", BlockShape::Form::Wedge},
    {"quarter", BlockShape::Form::Quarter}, {"round", BlockShape::Form::Round}, {"dome", BlockShape::Form::Dome},
    {"cone", BlockShape::Form::Cone}};

// The index of the first component that is not zero: 0 for x, 1 for y, else 2. A way and its
// opposite share an axis, so the sign is lost here and has to be recovered with Along.
int AxisOf(Vec3 way) { return way.x != 0 ? 0 : way.y != 0 ? 1 : 2; }

// Wraps the index, so callers may pass axis + 1 or axis + 2 for the other two axes without a check
// of their own.
Vec3 Unit(int axis) {
    Vec3 unit(0);
    unit[axis % 3] = 1;
    return unit;
}

/// The way, read from the words; throws for a word that names none.
Vec3 WayOf(std::istringstream& words, const std::string& shape) {
    std::string word;
    if (!(words >> word)) throw std::runtime_error(fmt::format("the block shape \"{}\" needs a way", shape));
    if (!kWays.contains(word))
        throw std::runtime_error(fmt::format("\"{}\" is not a way (up, down, left, right, front, back)", word));
    return kWays.at(word);
}

// The shoelace sum: positive for an outline that runs anticlockwise, negative for a clockwise one,
// zero for an empty one.
float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

/// Winds a slab's outline anticlockwise, its edges' marks with it.
void Anticlockwise(ShapePlan& plan) {
    if (SignedArea(plan.outline) >= 0) return;
    std::ranges::reverse(plan.outline);
    // Edge i ran from corner i to i + 1; reversed, it runs from corner n - 2 - i to n - 1 - i.
    std::reverse(plan.curved.begin(), plan.curved.end());
    // With four edges marked m0 to m3, the reversal gives m3 m2 m1 m0 and this turn m2 m1 m0 m3:
    // the new first edge, from corner 3 to corner 2, is the old edge 2. It needs at least one
    // mark.
    std::rotate(plan.curved.begin(), plan.curved.begin() + 1, plan.curved.end());
}

/// A frame whose `across` and `up` are two of the model's axes and whose `deep` is the third.
ShapePlan Slab(int acrossAxis, int upAxis, float half) {
    ShapePlan plan;
    plan.across = Unit(acrossAxis);
    plan.up = Unit(upAxis);
    plan.from = -half;
    plan.to = half;
    return plan;
}

std::vector<Vec2> Square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

float Along(Vec3 way, Vec3 axis) { return glm::dot(way, axis); }

// Builds a face whose normal points away from `inside`, a point within the solid. The summed cross
// products of neighbouring corners give a vector square to the polygon and twice its area long,
// wherever the origin is, so no single corner triple has to be trusted.
SolidFace FaceOf(std::vector<Vec3> corners, Vec3 inside, bool curved) {
    Vec3 normal(0);
    for (size_t i = 0; i < corners.size(); ++i) normal += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
    // A face without area has no direction to normalise. It comes back with no corners, and the
    // builders of solids erase such faces before anyone reads corners[0].
    if (glm::length(normal) < 1e-6f) return {};
    normal = glm::normalize(normal);
    if (glm::dot(normal, corners[0] - inside) < 0) normal = -normal;
    return {std::move(corners), normal, curved};
}

/// Distance from a point to a flat convex polygon in space.
float FaceDistance(Vec3 point, const SolidFace& face) {
    const float height = glm::dot(point - face.corners[0], face.normal);
    const Vec3 onPlane = point - face.normal * height;
    bool inside = true;
    float nearest = 1e9f;
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Vec3 a = face.corners[i], b = face.corners[(i + 1) % face.corners.size()];
        const Vec3 edge = b - a;
        // The polygon's inside lies to the left of each edge, seen from outside.
        if (glm::dot(glm::cross(edge, onPlane - a), face.normal) < -1e-6f) inside = false;
        // Where along the edge the closest point lies, 0 at a and 1 at b; the clamp keeps it from
        // running past either end. Two equal corners in a row would divide by zero here.
        const float t = std::clamp(glm::dot(point - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, a + edge * t));
    }
    return inside ? std::abs(height) : nearest;
}

/// The corners' spread along an axis.
std::pair<float, float> Spread(const std::vector<SolidFace>& faces, Vec3 axis) {
    // Without a single corner the range stays inside out, low above high, so it overlaps nothing.
    float low = 1e9f, high = -1e9f;
    for (const SolidFace& face : faces) {
        for (const Vec3 corner : face.corners) {
            low = std::min(low, glm::dot(corner, axis));
            high = std::max(high, glm::dot(corner, axis));
        }
    }
    return {low, high};
}

/// Each way in which the solid's edges run, once.
std::vector<Vec3> EdgeWays(const std::vector<SolidFace>& faces) {
    std::vector<Vec3> ways;
    for (const SolidFace& face : faces) {
        for (size_t i = 0; i < face.corners.size(); ++i) {
            const Vec3 edge = face.corners[(i + 1) % face.corners.size()] - face.corners[i];
            if (glm::length(edge) < 1e-5f) continue;
            const Vec3 way = glm::normalize(edge);
            // The absolute value makes opposite directions count as one, so a cube's edges give
            // three ways. This keeps down the pairs that RunInto has to cross.
            if (std::ranges::none_of(ways, [&](Vec3 had) { return std::abs(glm::dot(had, way)) > 0.9999f; })) {
                ways.push_back(way);
            }
        }
    }
    return ways;
}

}  // namespace

// Reads a form and the ways it needs, such as "cube", "dome up" or "wedge up left", and throws for
// words that do not fit. The words are kept as given, as WriteModel names the shape's mesh after
// them.
BlockShape ShapeOfBlock(const std::string& words) {
    std::istringstream stream(words);
    std::string form;
    stream >> form;
    if (!kForms.contains(form)) {
        throw std::runtime_error(
            fmt::format("there is no block shape \"{}\" (cube, half, wedge, quarter, round, dome, cone)", words));
    }
    BlockShape shape;
    shape.form = kForms.at(form);
    shape.words = words;
    // A cube looks the same from every way, so it reads none.
    if (shape.IsCube()) return shape;
    shape.first = WayOf(stream, words);
    if (shape.form == BlockShape::Form::Wedge || shape.form == BlockShape::Form::Quarter) {
        shape.second = WayOf(stream, words);
        // "up down" would leave no plane for the outline: both ways lie on axis 1, and PlanOf
        // needs two different axes for across and up.
        if (AxisOf(shape.first) == AxisOf(shape.second)) {
            throw std::runtime_error(fmt::format("\"{}\" needs two ways across each other, as \"up left\"", words));
        }
    }
    if (std::string more; stream >> more) throw std::runtime_error(fmt::format("\"{}\" has a word too many", words));
    return shape;
}

// Describes the shape about the cell's centre, in one of two manners. A slab is an outline swept
// from `from` to `to` along the third axis; a turned shape is half a profile, x being the distance
// from the axis and y the height along it.
ShapePlan PlanOf(const BlockShape& shape, float size) {
    const float h = size / 2;
    using Form = BlockShape::Form;
    switch (shape.form) {
        case Form::Cube: {
            ShapePlan plan = Slab(0, 1, h);
            plan.outline = Square(h);
            plan.curved.assign(4, false);
            return plan;
        }
        case Form::Half: {
            const int axis = AxisOf(shape.first);
            ShapePlan plan = Slab(axis + 2, axis, h);
            // Plus or minus one, as plan.up is the positive axis whichever way the block faces. At
            // size 2.4, "half up" fills heights 0 to 1.2 and "half down" -1.2 to 0; the min and
            // max keep the outline anticlockwise for both.
            const float sign = Along(shape.first, plan.up);
            plan.outline = {{-h, std::min(0.0f, sign * h)},
                            {h, std::min(0.0f, sign * h)},
                            {h, std::max(0.0f, sign * h)},
                            {-h, std::max(0.0f, sign * h)}};
            plan.curved.assign(4, false);
            return plan;
        }
        case Form::Wedge:
        case Form::Quarter: {
            ShapePlan plan = Slab(AxisOf(shape.first), AxisOf(shape.second), h);
            // The corner towards both ways is cut off, straight or round.
            const Vec2 cut(Along(shape.first, plan.across), Along(shape.second, plan.up));
            if (shape.form == Form::Wedge) {
                for (const Vec2 corner : Square(h)) {
                    // Exact comparison holds, since both sides are plus or minus h. For "wedge up
                    // left", across is y and up is x, so cut is (1, -1) and the corner (h, -h)
                    // goes, leaving three.
                    if (corner != cut * h) plan.outline.push_back(corner);
                }
                plan.curved.assign(3, false);
            } else {
                // The arc is centred on the corner opposite the cut and has the whole cell's
                // width, 2h, as its radius, so it ends at the two corners beside the cut.
                const Vec2 centre = -cut * h;
                plan.outline.push_back(centre);
                plan.curved.push_back(false);
                for (int i = 0; i <= kQuarterSides; ++i) {
                    const float angle = kQuarterTurn * static_cast<float>(i) / kQuarterSides;
                    plan.outline.push_back(centre + 2 * h * Vec2(cut.x * std::cos(angle), cut.y * std::sin(angle)));
                    // Mark i belongs to the edge that starts at point i. The arc's last point
                    // starts the straight edge back to the centre, so it is not curved.
                    plan.curved.push_back(i < kQuarterSides);
                }
            }
            // When the two ways have different signs, the arc was laid out clockwise. The wedge
            // keeps the square's order and passes through unchanged.
            Anticlockwise(plan);
            return plan;
        }
        case Form::Round: {
            const int axis = AxisOf(shape.first);
            // Only the axis counts here, so "round up" and "round down" give the same solid.
            ShapePlan plan = Slab(axis + 1, axis + 2, h);
            for (int i = 0; i < kRoundSides; ++i) {
                const float angle = 4 * kQuarterTurn * static_cast<float>(i) / kRoundSides;
                plan.outline.push_back(h * Vec2(std::cos(angle), std::sin(angle)));
            }
            plan.curved.assign(kRoundSides, true);
            return plan;
        }
        case Form::Dome:
        case Form::Cone: {
            ShapePlan plan;
            plan.turned = true;
            plan.up = shape.first;
            plan.across = Unit(AxisOf(shape.first) + 1);
            // The profile starts on the axis at the base and ends on it at the tip; its first
            // stretch, out to the rim, becomes the flat base in FacesOf.
            plan.outline = {{0, -h}};
            if (shape.form == Form::Cone) {
                plan.outline.insert(plan.outline.end(), {{h, -h}, {0, h}});
            } else {
                for (int i = 0; i < kDomeRings; ++i) {
                    const float angle = kQuarterTurn * static_cast<float>(i) / kDomeRings;
                    // Half an ellipse, h wide and 2h high, so that the dome fills the cell's
                    // height. At size 2.4, ring 3 stands at 45 degrees: about 0.85 from the axis,
                    // at height 0.50.
                    plan.outline.emplace_back(h * std::cos(angle), -h + 2 * h * std::sin(angle));
                }
                // The tip is added by hand because the cosine of a rounded quarter turn is not
                // exactly zero, and FacesOf tells a tip by its zero distance from the axis.
                plan.outline.emplace_back(0, h);
            }
            return plan;
        }
    }
    return {};
}

// Closes an outline into a solid: two caps and one side for each edge, so four corners give six
// faces. The outline has to be convex. `curved` may be shorter than the outline, and edges beyond
// its end count as straight.
std::vector<SolidFace> Slab(const std::vector<Vec2>& outline, const std::vector<bool>& curved, Vec3 across, Vec3 up,
                            float from, float to, Vec3 origin) {
    const Vec3 deep = glm::cross(across, up);
    Vec2 middle(0);
    for (const Vec2 point : outline) middle += point / static_cast<float>(outline.size());
    // The mean of a convex outline's corners, halfway through the depth, lies within the solid,
    // which is what FaceOf needs to point the normals outwards.
    const Vec3 inside = origin + across * middle.x + up * middle.y + deep * (from + to) / 2.0f;
    const auto at = [&](Vec2 point, float depth) { return origin + across * point.x + up * point.y + deep * depth; };
    std::vector<SolidFace> faces;
    for (const float depth : {from, to}) {
        std::vector<Vec3> cap;
        for (const Vec2 point : outline) cap.push_back(at(point, depth));
        faces.push_back(FaceOf(cap, inside, false));
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        faces.push_back(
            FaceOf({at(a, from), at(b, from), at(b, to), at(a, to)}, inside, i < curved.size() && curved[i]));
    }
    std::erase_if(faces, [](const SolidFace& face) { return face.corners.empty(); });
    return faces;
}

std::vector<SolidFace> FacesOf(const BlockShape& shape, float size) {
    const ShapePlan plan = PlanOf(shape, size);
    if (!plan.turned) return Slab(plan.outline, plan.curved, plan.across, plan.up, plan.from, plan.to);
    // Rings about the axis, from the rim up; each band between two rings is flat in each of its sectors.
    const Vec3 deep = plan.Deep();
    const auto ring = [&](Vec2 point, int sector) {
        // The remainder brings the last sector's far side back to exactly the first sector's
        // corners, without a rounding gap.
        const float angle = 4 * kQuarterTurn * static_cast<float>(sector % kRoundSides) / kRoundSides;
        return (plan.across * std::cos(angle) + deep * std::sin(angle)) * point.x + plan.up * point.y;
    };
    // On the axis, a quarter of the way up from the base, which is within both the dome and the
    // cone.
    const Vec3 inside = plan.up * (-size / 4);
    std::vector<SolidFace> faces;
    for (size_t i = 0; i + 1 < plan.outline.size(); ++i) {
        const Vec2 low = plan.outline[i], high = plan.outline[i + 1];
        if (low.x == 0 && high.x == 0) continue;
        // Two points at one height span a flat disc, the base. The larger of the two is the rim,
        // as the other lies on the axis; a single face stands for all its sectors.
        if (low.y == high.y) {
            std::vector<Vec3> disc;
            for (int s = 0; s < kRoundSides; ++s) disc.push_back(ring(glm::max(low, high), s));
            faces.push_back(FaceOf(disc, inside, false));
            continue;
        }
        for (int s = 0; s < kRoundSides; ++s) {
            std::vector<Vec3> band = {ring(low, s), ring(low, s + 1)};
            // At the tip both upper corners would fall together, so the band's face is a triangle
            // there.
            if (high.x > 0) band.push_back(ring(high, s + 1));
            band.push_back(ring(high, s));
            if (low.x == 0) band.erase(band.begin());
            faces.push_back(FaceOf(band, inside, true));
        }
    }
    std::erase_if(faces, [](const SolidFace& face) { return face.corners.empty(); });
    return faces;
}

// A block's own faces are relative to its centre. This returns a moved copy in the model's space;
// a shift leaves the normals as they are.
std::vector<SolidFace> PlacedFaces(const Block& block) {
    std::vector<SolidFace> faces = block.faces;
    for (SolidFace& face : faces) {
        for (Vec3& corner : face.corners) corner += block.center;
    }
    return faces;
}

// The corners, relative to the block's centre, each once although several faces share it: a cube's
// 24 face corners come down to 8. BlockNode makes the collider's hull of them.
std::vector<Vec3> CornersOf(const Block& block) {
    std::vector<Vec3> corners;
    for (const SolidFace& face : block.faces) {
        for (const Vec3 corner : face.corners) {
            if (std::ranges::none_of(corners, [&](Vec3 had) { return glm::distance(had, corner) < 1e-4f; })) {
                corners.push_back(corner);
            }
        }
    }
    return corners;
}

float Distance(Vec3 point, const Block& block) {
    const Vec3 local = point - block.center;
    // How far the point lies beyond the box on each axis, with zero where it does not. At size
    // 2.4, a point at (2, 1.8, 0) from the centre is beyond by 0.8 and 0.6, so 1 away; within the
    // cube the result is 0.
    if (block.shape.IsCube()) return glm::length(glm::max(glm::abs(local) - block.size / 2, Vec3(0)));
    const bool inside = std::ranges::all_of(
        block.faces, [&](const SolidFace& face) { return glm::dot(local - face.corners[0], face.normal) <= 0; });
    if (inside) return 0;
    float nearest = 1e9f;
    for (const SolidFace& face : block.faces) nearest = std::min(nearest, FaceDistance(local, face));
    return nearest;
}

// Finds where the line through the point along the normal leaves the block, and whether the face
// there lies flat enough for a plate. It is a whole line, not a ray, so t may be negative. The
// normal must have length one, as its dot products are compared with cosines.
std::optional<Exit> ExitOf(const Block& block, Vec3 point, Vec3 normal, float seam) {
    // The line is point + t * normal; each face bounds t from one side, and faces along it bound nothing but where
    // the line may run.
    const Vec3 local = point - block.center;
    float low = -1e9f, high = 1e9f;
    const SolidFace* leaving = nullptr;
    for (const SolidFace& face : block.faces) {
        const float facing = glm::dot(face.normal, normal);
        // How far the point is behind the face's plane; negative when it is in front, outside the
        // solid.
        const float room = glm::dot(face.corners[0] - local, face.normal);
        if (std::abs(facing) < 1e-4f) {
            // The line runs along this face. Outside it by more than the seam, it can never enter
            // the block.
            if (room < -seam) return std::nullopt;
        } else if (facing > 0) {
            // For a cube of 2.4 at the origin, the point (0.5, 0, 3) and the normal +z, the front
            // bound is (1.2 - 3) / 1 = -1.8 and the other face gives low = -4.2; the exit is then
            // at 3 - 1.8 = 1.2.
            if (room / facing < high) {
                high = room / facing;
                leaving = &face;
            }
        } else {
            low = std::max(low, room / facing);
        }
    }
    // The line misses when it would have to leave before it enters; the seam lets a line that just
    // grazes an edge still count.
    if (leaving == nullptr || low > high + seam) return std::nullopt;
    const float lean = glm::dot(leaving->normal, normal);
    // The first value is a height measured along the normal from the model's origin, not from the
    // point, so exits of different blocks can be compared.
    return Exit{glm::dot(point + normal * high, normal), lean > (leaving->curved ? kFacingRound : kFacing)};
}

// Two convex solids are apart if some axis separates their shadows, and it is enough to try the
// face normals of both and the cross products of their edges. The search stops at the first axis
// that parts them.
bool RunInto(const std::vector<SolidFace>& a, const std::vector<SolidFace>& b, float touch) {
    std::vector<Vec3> axes;
    for (const auto* solid : {&a, &b}) {
        for (const SolidFace& face : *solid) axes.push_back(face.normal);
    }
    for (const Vec3 mine : EdgeWays(a)) {
        for (const Vec3 theirs : EdgeWays(b)) {
            const Vec3 across = glm::cross(mine, theirs);
            // Nearly parallel edges have no usable direction across them, and normalising so short
            // a vector would give noise.
            if (glm::length(across) > 1e-3f) axes.push_back(glm::normalize(across));
        }
    }
    return std::ranges::all_of(axes, [&](Vec3 axis) {
        const auto [lowA, highA] = Spread(a, axis);
        const auto [lowB, highB] = Spread(b, axis);
        // The axes have length one, so this is a depth in the model's units. Two cubes of 2.4 side
        // by side, 2.4 between centres, overlap by 0 and do not run into each other while touch is
        // zero or more.
        return std::min(highA, highB) - std::max(lowA, lowB) > touch;
    });
}

}  // namespace LevelPlan
