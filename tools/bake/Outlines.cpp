/*
 * Shapes flat outlines for the bake: Rounded softens their corners with Clipper, and Triangulate
 * cuts them into triangles with the GLU tessellator. Rounded may return several outlines, and
 * Triangulate takes such a list.
 */
#include <GL/glu.h>

#include <clipper.hpp>
#include <deque>

#include "bake/Shapes.h"

namespace Shapes {
namespace {

/// Clipper works in whole numbers.
constexpr float kGrid = 10000;

// GLU holds on to the addresses of the points until the polygon ends. A deque keeps them in place
// while it grows, which a vector would not. Each three corners in a row form one triangle.
struct Tessellation {
    std::deque<glm::dvec3> points;
    std::vector<Vec2> corners;
};

void OnVertex(void* point, void* tessellation) {
    static_cast<Tessellation*>(tessellation)->corners.emplace_back(*static_cast<glm::dvec3*>(point));
}

// Where edges cross, GLU asks for a new point; it joins the same deque so that it lives as long as
// the others.
void OnCrossing(GLdouble* at, void**, GLfloat*, void** made, void* tessellation) {
    *made = &static_cast<Tessellation*>(tessellation)->points.emplace_back(at[0], at[1], 0);
}

/// Listening for edge flags is what makes the tessellator give plain triangles instead of fans and strips.
void OnEdgeFlag(GLboolean) {}

}  // namespace

std::vector<Outline> Rounded(const Outline& outline, float radius) {
    ClipperLib::Paths paths(1);
    for (const Vec2 point : outline) paths[0].emplace_back(std::lround(point.x * kGrid), std::lround(point.y * kGrid));
    // Shrinking and growing back by the same radius returns straight edges to their place but
    // leaves outer corners as arcs. Parts narrower than twice the radius vanish, which can split
    // the outline or leave nothing.
    for (const float distance : {-radius, radius}) {
        // Arcs may stray from the true curve by 3% of the radius: a radius of 10 allows 3000 grid
        // steps, or 0.3 units.
        ClipperLib::ClipperOffset offset(2, std::max(radius * kGrid * 0.03, 1.0));
        offset.AddPaths(paths, distance > 0 ? ClipperLib::jtRound : ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        offset.Execute(paths, distance * kGrid);
    }
    ClipperLib::CleanPolygons(paths, 10);
    if (paths.empty()) throw std::runtime_error("the rounding leaves nothing of the outline");

    std::vector<Outline> result;
    for (const ClipperLib::Path& path : paths) {
        result.emplace_back();
        for (const ClipperLib::IntPoint& point : path) result.back().push_back(Vec2(point.X, point.Y) / kGrid);
    }
    return result;
}

std::vector<Vec2> Triangulate(const std::vector<Outline>& outlines) {
    Tessellation result;
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> tessellator(gluNewTess(), &gluDeleteTess);
    GLUtesselator* glu = tessellator.get();
    gluTessCallback(glu, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&OnVertex));
    gluTessCallback(glu, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&OnCrossing));
    gluTessCallback(glu, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(&OnEdgeFlag));
    gluTessNormal(glu, 0, 0, 1);
    // Only areas with a positive winding are filled, so an outline that runs clockwise inside a
    // counter-clockwise one cuts a hole.
    gluTessProperty(glu, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    gluTessBeginPolygon(glu, &result);
    for (const Outline& outline : outlines) {
        gluTessBeginContour(glu);
        for (const Vec2 corner : outline) {
            glm::dvec3& point = result.points.emplace_back(corner, 0);
            gluTessVertex(glu, &point.x, &point);
        }
        gluTessEndContour(glu);
    }
    gluTessEndPolygon(glu);
    return result.corners;
}

}  // namespace Shapes
