// The plate shapes that a level source names, as holes and the convex pieces that reach around them.
#include <fmt/format.h>

#include <numbers>
#include <sstream>

#include "bake/levels/LevelPlan.h"

namespace LevelPlan {
namespace {

/// Corners of the circle that a plate keeps around each hole.
constexpr int kRoundCorners = 12;
/// A disc's rim runs this much further out than its ring of holes.
constexpr int kDiscCorners = 28;

// The hull of a circle of radius kReach around each hole, so a row of holes gives a bar with round
// ends and a single hole gives a polygon of 12 corners.
Polygon AroundHoles(const std::vector<Vec2>& holes) {
    std::vector<Vec2> points;
    for (const Vec2 hole : holes) {
        for (int i = 0; i < kRoundCorners; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRoundCorners;
            points.push_back(hole + kReach * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return Hull(points);
}

std::vector<Vec2> Row(int count, Vec2 start, Vec2 step) {
    std::vector<Vec2> row;
    for (int i = 0; i < count; ++i) row.push_back(start + step * static_cast<float>(i));
    return row;
}

// Skips a hole that is already there, as where two sides share a corner. The first one keeps its
// place, and the order of the holes decides their numbers in ReadPlate.
void Add(std::vector<Vec2>& holes, const std::vector<Vec2>& more) {
    for (const Vec2 hole : more) {
        if (std::ranges::none_of(holes, [&](Vec2 had) { return glm::distance(had, hole) < 0.01f; })) {
            holes.push_back(hole);
        }
    }
}

/// Moves everything so that the middle of the pieces lies on the origin.
void Centre(std::vector<Vec2>& holes, std::vector<Polygon>& pieces) {
    Vec2 low(1e9f), high(-1e9f);
    for (const Polygon& piece : pieces) {
        for (const Vec2 point : piece) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // The middle of the bounding box, not the average of the holes: "bar 2" reaches from -0.62 to
    // 1.82, so its middle is 0.6 and its holes end at -0.6 and 0.6.
    const Vec2 middle = (low + high) / 2.0f;
    for (Vec2& hole : holes) hole -= middle;
    for (Polygon& piece : pieces) {
        for (Vec2& point : piece) point -= middle;
    }
}

}  // namespace

// Sorts the points by x, then walks them forwards for the lower side and backwards for the upper,
// dropping each corner that does not turn left. Points in a straight line are dropped too, so no
// edge is split.
Polygon Hull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    const auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    Polygon hull(2 * points.size());
    size_t k = 0;
    for (const Vec2 point : points) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], point) <= 0) --k;
        hull[k++] = point;
    }
    // `lower` keeps the walk back from removing corners of the finished lower side.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The walk back ends on the point it began with, so the last entry repeats the first.
    hull.resize(k - 1);
    return hull;
}

float PolygonDistance(Vec2 point, const Polygon& polygon) {
    bool inside = true;
    float nearest = 1e9f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Vec2 edge = b - a;
        // The polygon must run anticlockwise: a point to the right of any edge is outside, and one
        // on an edge counts as inside.
        if (edge.x * (point.y - a.y) - edge.y * (point.x - a.x) < 0) inside = false;
        const float along = std::clamp(glm::dot(point - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, a + edge * along));
    }
    return inside ? 0 : nearest;
}

void ShapeOf(const std::string& shape, std::vector<Vec2>& holes, std::vector<Polygon>& pieces) {
    std::istringstream words(shape);
    std::string kind;
    int a = 1, b = 1;
    words >> kind;
    // A missing first number counts as 1 and a missing second repeats the first, so "grid 3" is 3
    // by 3. The value is set again because a failed read can overwrite it.
    if (!(words >> a)) a = 1;
    if (!(words >> b)) b = a;
    if (a < 1 || b < 1 || a > 12 || b > 12) throw std::runtime_error(fmt::format("\"{}\" has no holes", shape));
    holes.clear();
    pieces.clear();
    const float p = kPitch;
    if (kind == "bar") {
        holes = Row(a, {0, 0}, {p, 0});
        pieces.push_back(AroundHoles(holes));
    } else if (kind == "L" || kind == "T") {
        // The arm runs along x; the leg goes up from its first hole (L) or down from its middle (T).
        const std::vector<Vec2> arm = Row(a, {0, 0}, {p, 0});
        const Vec2 foot = kind == "L" ? Vec2(0) : Vec2(static_cast<float>(a - 1) * p / 2, 0);
        const std::vector<Vec2> leg = Row(b, foot, {0, kind == "L" ? p : -p});
        Add(holes, arm);
        // With an even arm the foot falls between two holes, only 0.6 from each, so the leg's
        // first hole is left out: "T 4 2" has 4 + 1 holes. Otherwise Add drops it as a repeat of
        // the arm's.
        Add(holes, kind == "L" || a % 2 == 1 ? leg : std::vector<Vec2>(leg.begin() + 1, leg.end()));
        pieces.push_back(AroundHoles(arm));
        pieces.push_back(AroundHoles(leg));
    } else if (kind == "disc" || kind == "wheel") {
        // Neighbours on the ring are one pitch apart in a straight line, 2 * ring * sin(pi / a) =
        // p: 6 holes give a ring of 1.2, and 2 give 0.6.
        const float ring = a == 1 ? 0 : std::max(p / 2, p / (2 * std::sin(std::numbers::pi_v<float> / a)));
        for (int i = 0; i < a && (a > 1 || kind == "disc"); ++i) {
            const float angle = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * i / a;
            holes.push_back(ring * Vec2(std::cos(angle), std::sin(angle)));
        }
        // The hub comes after the ring, so the middle of "wheel 5" is Hole6.
        if (kind == "wheel") holes.emplace_back(0, 0);
        Polygon rim;
        for (int i = 0; i < kDiscCorners; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscCorners;
            rim.push_back((ring + kReach) * Vec2(std::cos(angle), std::sin(angle)));
        }
        pieces.push_back(rim);
    } else if (kind == "tri") {
        // The number sets the length of the sides in pitches, not the count of holes, which stays
        // at three: "tri 2" has sides of 2.4.
        const float side = p * static_cast<float>(a);
        holes = {{-side / 2, 0}, {side / 2, 0}, {0, side * std::sqrt(3.0f) / 2}};
        pieces.push_back(AroundHoles(holes));
    } else if (kind == "frame" || kind == "grid") {
        const float w = static_cast<float>(a - 1) * p, h = static_cast<float>(b - 1) * p;
        const std::vector<std::vector<Vec2>> sides = {Row(a, {0, 0}, {p, 0}), Row(a, {0, h}, {p, 0}),
                                                      Row(b, {0, 0}, {0, p}), Row(b, {w, 0}, {0, p})};
        // The sides share their corners, which Add takes once: "frame 3 3" has 3 + 3 + 1 + 1 = 8
        // holes. A frame keeps a piece for each side, since one hull around them all would close
        // its opening.
        for (const std::vector<Vec2>& side : sides) {
            Add(holes, side);
            if (kind == "frame") pieces.push_back(AroundHoles(side));
        }
        if (kind == "grid") {
            // Fills in the inner columns; their end holes are already there from the bottom and
            // top rows.
            for (int i = 1; i + 1 < a; ++i) Add(holes, Row(b, {static_cast<float>(i) * p, 0}, {0, p}));
            pieces.push_back(AroundHoles(holes));
        }
        // With two holes a side, the sides reach 0.62 each into a gap of 1.2 and leave no opening;
        // with three, 2.4 - 1.24 = 1.16 stays open.
        if (kind == "frame" && (a < 3 || b < 3)) throw std::runtime_error("a frame needs three holes a side");
    } else {
        throw std::runtime_error(fmt::format("there is no plate shape \"{}\"", shape));
    }
    Centre(holes, pieces);
}

}  // namespace LevelPlan
