/*
 * Builds one mesh from solids written as JSON. `Build` reads an entry into a fresh `Solid`, so
 * nothing carries over from the entry before, and `Shape` picks the generator for it. The result
 * is coloured once and then appended for each copy under that copy's own transform.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "bake/Shapes.h"
#include "engine/scene/Fields.h"

namespace Shapes {
namespace {

/// One solid as content writes it. Exactly one of the first eight members is set.
struct Solid {
    Vec3 box{0};
    Vec2 cylinder{0}, cone{0};  ///< radius, height
    float sphere = 0;
    Vec2 torus{0};  ///< radius of the ring and of the tube
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec2> flat;  ///< an outline with no thickness, facing +z, for a mark too thin for walls to show

    std::vector<Vec3> holes;  ///< x, y, radius
    // A negative `bevel` means that none was written, and `BevelFor` then takes 15% of the
    // thinnest side, up to 0.06: a side of 0.2 gives 0.03, a side of 1 gives 0.06. Writing 0 asks
    // for sharp edges.
    float depth = 1, bevel = -1, round = 0, top = 0;
    int sides = 16;
    Vec3 pos{0}, rot{0}, scale{1};
    Color color;
    int slot = 0;
    int repeat = 1;
    Vec3 step{0}, turn{0};  ///< from each copy to the next; `turn` is about the mesh's origin

    FIELDS(box, cylinder, cone, sphere, torus, lathe, extrude, flat, holes, depth, bevel, round, top, sides, pos, rot,
           scale, color, slot, repeat, step, turn)

    float BevelFor(float thinnest) const { return bevel >= 0 ? bevel : std::min(thinnest * 0.15f, 0.06f); }

    Mesh Cylinder() const {
        // The profile runs from the bottom of the axis to the top. Radius 0.5 and height 2 give a
        // rim of 0.06, so the lower edge goes from (0.44, -1) to (0.5, -0.94). Without a rim those
        // two points would coincide, hence the shorter profile.
        const float radius = cylinder.x, half = cylinder.y / 2, rim = BevelFor(std::min(radius, cylinder.y));
        if (rim == 0) return Lathe({{0, -half}, {radius, -half}, {radius, half}, {0, half}}, sides);
        return Lathe({{0, -half},
                      {radius - rim, -half},
                      {radius, rim - half},
                      {radius, half - rim},
                      {radius - rim, half},
                      {0, half}},
                     sides);
    }

    Mesh Ball() const {
        std::vector<Vec2> profile;
        // 16 sides give 8 bands of 22.5 degrees. With fewer than two bands both points would lie
        // on the axis and the ball would have no width.
        const int rings = std::max(sides / 2, 2);
        for (int i = 0; i <= rings; ++i) {
            const float angle = glm::radians(180.0f * static_cast<float>(i) / static_cast<float>(rings));
            // The sine of 180 degrees is not exactly zero in floats, so the last point is put on
            // the axis by hand.
            profile.emplace_back(i == rings ? 0 : sphere * std::sin(angle), -sphere * std::cos(angle));
        }
        return Lathe(profile, sides);
    }

    Mesh Slab() const {
        std::vector<Outline> outlines = Rounded(extrude, round);
        // A hole is a circle run backwards, against the direction that `Circle` gives.
        for (const Vec3 hole : holes) std::ranges::reverse(outlines.emplace_back(Circle(hole, hole.z, sides)));
        return Extrude(outlines, depth, BevelFor(depth));
    }

    // The first shape that is set wins, in the order of these tests. Zero or empty counts as not
    // set.
    Mesh Shape() const {
        if (sides < 3) throw std::runtime_error("a solid needs three sides");
        if (box != Vec3(0))
            return round > 0 ? RoundBox(box, round) : Box(box, BevelFor(std::min({box.x, box.y, box.z})));
        if (cylinder != Vec2(0)) return Cylinder();
        if (cone != Vec2(0))
            return Lathe({{0, -cone.y / 2}, {cone.x, -cone.y / 2}, {top, cone.y / 2}, {0, cone.y / 2}}, sides);
        if (sphere > 0) return Ball();
        if (!lathe.empty()) return Lathe(lathe, sides);
        if (!extrude.empty()) return Slab();
        if (!flat.empty()) return Cover(Rounded(flat, round), 0, false);
        if (torus == Vec2(0)) throw std::runtime_error("a solid needs a shape");
        // The tube has 8 sides, while `sides` counts the steps around the ring. Repeating the
        // first point closes the profile.
        Outline tube = Circle({torus.x, 0}, torus.y, 8);
        tube.push_back(tube.front());
        return Lathe(tube, sides);
    }
};

}  // namespace

Mesh Build(const Json& written) {
    Mesh mesh;
    for (const Json& entry : written.is_array() ? written : Json::array({written})) {
        Solid solid;
        Node noOwner;
        Fields::Of(solid).Read(entry, noOwner);
        Mesh shape = solid.Shape();
        for (Mesh::Vertex& vertex : shape.parts[0].vertices) vertex.color = solid.color.Channels() * 255.0f + 0.5f;
        // Copy 0 has no step or turn. The turn applies after the move, so it swings the copy
        // around the origin: `pos` (1, 0, 0), a `turn` of 90 about y and `repeat` 4 make a ring of
        // four.
        for (int copy = 0; copy < solid.repeat; ++copy) {
            const auto along = static_cast<float>(copy);
            const Mat4 placed =
                glm::translate(glm::mat4_cast(FromEuler(solid.turn * along)), solid.pos + solid.step * along);
            mesh.Append(shape, glm::scale(placed * glm::mat4_cast(FromEuler(solid.rot)), solid.scale),
                        std::max(solid.slot, 0));
        }
    }
    return mesh;
}

}  // namespace Shapes
