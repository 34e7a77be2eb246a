#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Mesh.h"

/// Meshes from a few solids. Each is centred on the origin and has one part.
namespace Shapes {

/// A closed line in the x-y plane: anticlockwise around a solid, clockwise around a hole.
using Outline = std::vector<Vec2>;

/// 44 triangles, whose normals make the bevel look round.
Mesh Box(Vec3 size, float bevel);
/// Truly round edges, at several times the triangles.
Mesh RoundBox(Vec3 size, float radius);
/// Turns a profile of (radius, y) points, listed from the bottom up, about the y axis.
Mesh Lathe(const std::vector<Vec2>& profile, int sides);
/// A slab along z, whose rims are bevelled. Without `back`, the +z end is left open and unbevelled, for a slab that
/// stands on something that hides that end.
Mesh Extrude(const std::vector<Outline>& outlines, float depth, float bevel, bool back = true);
/// An extruded slab's sides alone, for a slab whose ends are covered otherwise.
Mesh Sides(const std::vector<Outline>& outlines, float depth, float bevel, bool back = true);
/// A flat face over what the outlines enclose, at height `z`, facing the front (-z) or the back.
Mesh Cover(const std::vector<Outline>& outlines, float z, bool front);
/// Where a bevel of this width round an outline meets the slab's end.
Outline Inset(const Outline& outline, float bevel);

Outline Circle(Vec2 center, float radius, int sides);
/// Rounds the outer corners, and winds the outline as a solid.
std::vector<Outline> Rounded(const Outline& outline, float radius);
/// Three corners for each triangle.
std::vector<Vec2> Triangulate(const std::vector<Outline>& outlines);

/// One solid or a list of them, as content writes them.
Mesh Build(const Json& written);

}  // namespace Shapes
