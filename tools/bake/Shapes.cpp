/*
 * Builds meshes of boxes, turned profiles and extruded outlines from vertices that carry their own
 * normals. Each solid adds vertices to a Builder, joins them by index into triangles and quads,
 * and ends with Done, which merges and renumbers them. Normals decide the winding as well as the
 * shading, so a wrong normal also turns a face round. Outward and Blended supply the normals for
 * profiles and outlines, and Extrude joins Sides and Cover along the points that Inset gives.
 */
#include "bake/Shapes.h"

#include <map>
#include <numbers>
#include <tuple>

namespace Shapes {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Faces that meet more flatly than this (the cosine of 50 degrees) are shaded as one curved surface.
constexpr float kSmoothCosine = 0.64f;

/// Collects vertices and faces; a face finds its own winding from its vertices' normals.
struct Builder {
    uint32_t Add(Vec3 position, Vec3 normal) {
        const Vec3 lean = glm::abs(normal);
        // The texture is projected along the axis that the normal leans to most, at one texture
        // unit for each unit of length. On a tie z wins, then y.
        const Vec2 uv = lean.z >= lean.x && lean.z >= lean.y ? Vec2(position.x, position.y)
                        : lean.x > lean.y                    ? Vec2(position.z, position.y)
                                                             : Vec2(position.x, position.z);
        part.vertices.push_back({position, normal, uv * Vec2(1, -1)});
        return static_cast<uint32_t>(part.vertices.size() - 1);
    }

    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = part.vertices;
        const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // Corners that coincide or lie in a line give no area. The solids rely on this to drop
        // collapsed strips, such as a box's bevels at width 0 or a lathe's quads at the axis.
        if (glm::length(facing) < 1e-9f) return;
        if (glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
        part.indices.insert(part.indices.end(), {a, b, c});
    }

    // The corners must follow one another round the rim, in either direction, since the cut runs
    // from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// Keeps only the vertices that faces use, each once: a vertex costs to place every frame.
    Mesh Done() {
        std::map<std::tuple<float, float, float, float, float, float>, uint32_t> kept;
        std::vector<uint32_t> renumbered(part.vertices.size(), UINT32_MAX);
        Mesh::Part compact;
        for (const uint32_t index : part.indices) {
            if (renumbered[index] == UINT32_MAX) {
                const Mesh::Vertex& vertex = part.vertices[index];
                // The texture position is left out of the key because Add derives it from these
                // six numbers. Vertices at one place with different normals stay apart, which
                // keeps hard edges hard.
                const auto [entry, added] = kept.try_emplace({vertex.position.x, vertex.position.y, vertex.position.z,
                                                              vertex.normal.x, vertex.normal.y, vertex.normal.z},
                                                             static_cast<uint32_t>(compact.vertices.size()));
                if (added) compact.vertices.push_back(vertex);
                renumbered[index] = entry->second;
            }
            compact.indices.push_back(renumbered[index]);
        }
        Mesh mesh;
        mesh.parts.push_back(std::move(compact));
        return mesh;
    }

    Mesh::Part part;
};

// This is the right-hand side of the direction of travel: going from (0, 0) to (1, 0) gives (0,
// -1). That points out of an anticlockwise solid, into a clockwise hole, and away from the axis on
// a profile that rises.
Vec2 Outward(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

Vec2 Blended(Vec2 own, Vec2 neighbour) {
    // A regular outline of 8 sides turns 45 degrees at each corner (cosine 0.71) and is smoothed;
    // one of 7 turns 51 degrees (0.62) and keeps its edges.
    return glm::dot(own, neighbour) > kSmoothCosine ? Normalized(own + neighbour) : own;
}

}  // namespace

Mesh Box(Vec3 size, float bevel) {
    // Each of the eight corners has a vertex on each of its three faces.
    Builder builder;
    // The numbering depends on the loops below adding three vertices for each corner, in axis
    // order. Bits 0, 1 and 2 of a corner choose its side in x, y and z, so corner 5 lies at +x,
    // -y, +z.
    const auto at = [](int corner, int axis) { return static_cast<uint32_t>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = sign[axis];
            // Only the normal's own axis reaches the full half size. With size 2 and bevel 0.1,
            // the x vertex of corner 7 is (1, 0.9, 0.9).
            builder.Add(sign * (size / 2.0f - bevel) + normal * bevel, normal);
        }
        builder.Triangle(at(corner, 0), at(corner, 1), at(corner, 2));
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int along = 1 << axis, u = 1 << second, v = 1 << third;
        for (const int side : {0, along}) {
            builder.Quad(at(side, axis), at(side + u, axis), at(side + u + v, axis), at(side + v, axis));
        }
        // These are the four edges parallel to the axis; each strip joins the two faces that meet
        // there.
        for (const int edge : {0, u, v, u + v}) {
            builder.Quad(at(edge, second), at(edge + along, second), at(edge + along, third), at(edge, third));
        }
    }
    return builder.Done();
}

Mesh RoundBox(Vec3 size, float radius) {
    // The slopes bend the normal by 0, about 22 and 45 degrees, where the next face takes over.
    // Zero stands twice because the two middle lines share a normal but belong to opposite halves:
    // the flat part of the face spans the gap between them.
    constexpr std::array<float, 6> kLean{-1, -0.41f, 0, 0, 0.41f, 1};
    constexpr uint32_t kLines = kLean.size();
    Builder builder;
    for (int face = 0; face < 6; ++face) {
        const auto first = static_cast<uint32_t>(builder.part.vertices.size());
        for (uint32_t cell = 0; cell < kLines * kLines; ++cell) {
            const uint32_t row = cell / kLines, column = cell % kLines;
            const auto onFace = [face](float across, float a, float b) {
                Vec3 vector;
                vector[face % 3] = face < 3 ? across : -across;
                vector[(face + 1) % 3] = a;
                vector[(face + 2) % 3] = b;
                return vector;
            };
            const Vec3 normal = glm::normalize(onFace(1, kLean[row], kLean[column]));
            const Vec3 sign = onFace(1, row < kLines / 2 ? -1 : 1, column < kLines / 2 ? -1 : 1);
            const uint32_t here = builder.Add(sign * (size / 2.0f - radius) + normal * radius, normal);
            if (row > 0 && column > 0) builder.Quad(here, here - 1, first + cell - kLines - 1, here - kLines);
        }
    }
    return builder.Done();
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
    Builder builder;
    uint32_t ring = 0;
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        ring = static_cast<uint32_t>(builder.part.vertices.size());
        for (const Vec2 around : Circle(Vec2(0), 1, sides)) {
            builder.Add({around.x * point.x, point.y, around.y * point.x},
                        {around.x * normal.x, normal.y, around.y * normal.x});
        }
    };
    Vec2 lastNormal(0);
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 own = Outward(profile[i], profile[i + 1]);
        // At the axis a surface goes on into its own mirror image.
        const Vec2 mirror = own * Vec2(-1, 1);
        // A dome's tip with normal (0.3, 0.95) blends with its mirror image to point straight up,
        // while a steep cone's (0.8, 0.6) stays as it is and keeps a sharp tip.
        const Vec2 before = i > 0 ? Outward(profile[i - 1], profile[i]) : profile[i].x == 0 ? mirror : own;
        const Vec2 after = i + 2 < profile.size()  ? Outward(profile[i + 1], profile[i + 2])
                           : profile[i + 1].x == 0 ? mirror
                                                   : own;
        // At a smooth joint both segments blend the same two normals, so the exact comparison
        // holds and the last ring is reused. At a sharp one a second ring is added in the same
        // place. The zero start makes the first segment add its own.
        if (Blended(own, before) != lastNormal) addRing(profile[i], Blended(own, before));
        const uint32_t below = ring;
        lastNormal = Blended(own, after);
        addRing(profile[i + 1], lastNormal);
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            builder.Quad(below + side, below + next, ring + next, ring + side);
        }
    }
    return builder.Done();
}

Outline Inset(const Outline& outline, float bevel) {
    Outline inset;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = Outward(outline[(i + count - 1) % count], outline[i]),
                   out = Outward(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + dot moves both edges in by the whole bevel: a square's corner (1, 1)
        // with bevel 0.1 goes to (0.9, 0.9). The floor of 0.5 keeps a sharp corner from moving
        // more than two bevels, and avoids dividing by zero where the outline doubles back.
        inset.push_back(outline[i] - (in + out) / std::max(1 + glm::dot(in, out), 0.5f) * bevel);
    }
    return inset;
}

Mesh Sides(const std::vector<Outline>& outlines, float depth, float bevel, bool back) {
    Builder builder;
    const float face = depth / 2, wall = face - bevel;
    const uint32_t bands = back ? 3 : 2;
    for (const Outline& outline : outlines) {
        const Outline inset = Inset(outline, bevel);
        std::vector<uint32_t> columns;
        const size_t count = outline.size();
        for (size_t i = 0; i < count; ++i) {
            const Vec2 point = outline[i];
            const Vec2 in = Outward(outline[(i + count - 1) % count], point),
                       out = Outward(point, outline[(i + 1) % count]);
            const auto addColumn = [&](Vec2 normal) {
                // Only a column's first vertex is recorded; the others follow it directly, so the
                // order of these calls must match the bands joined below.
                columns.push_back(builder.Add({inset[i], -face}, -kForward));
                builder.Add({point, -wall}, {normal, 0});
                builder.Add({point, back ? wall : face}, {normal, 0});
                if (back) builder.Add({inset[i], face}, kForward);
            };
            addColumn(Blended(in, out));
            // This is the exact opposite of the test in Blended, which returned the incoming
            // normal here. The corner then needs a second column for the outgoing edge, and the
            // strip between the two has no width and is dropped.
            if (glm::dot(in, out) <= kSmoothCosine) addColumn(out);
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            const uint32_t a = columns[i], b = columns[(i + 1) % columns.size()];
            for (uint32_t band = 0; band < bands; ++band) builder.Quad(a + band, b + band, b + band + 1, a + band + 1);
        }
    }
    return builder.Done();
}

Mesh Cover(const std::vector<Outline>& outlines, float z, bool front) {
    Builder builder;
    const Vec3 normal = front ? -kForward : kForward;
    std::map<std::pair<float, float>, uint32_t> known;
    const auto vertex = [&](Vec2 point) {
        const auto [entry, added] = known.try_emplace({point.x, point.y});
        if (added) entry->second = builder.Add({point, z}, normal);
        return entry->second;
    };
    const std::vector<Vec2> corners = Triangulate(outlines);
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const std::array triangle{vertex(corners[i]), vertex(corners[i + 1]), vertex(corners[i + 2])};
        builder.Triangle(triangle[0], triangle[1], triangle[2]);
    }
    return builder.Done();
}

Mesh Extrude(const std::vector<Outline>& outlines, float depth, float bevel, bool back) {
    std::vector<Outline> insets;
    // Sides computes the same insets for itself, so the covers meet its rims exactly.
    for (const Outline& outline : outlines) insets.push_back(Inset(outline, bevel));
    Mesh mesh = Sides(outlines, depth, bevel, back);
    mesh.Append(Cover(insets, -depth / 2, true), Mat4(1));
    if (back) mesh.Append(Cover(insets, depth / 2, false), Mat4(1));
    return mesh;
}

Outline Circle(Vec2 center, float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // Runs anticlockwise from +x and does not repeat the first point; users close the ring
        // themselves.
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(sides);
        outline.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

}  // namespace Shapes
