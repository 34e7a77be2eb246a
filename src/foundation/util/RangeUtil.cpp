/*
 * Tests whether one node stands within a circle, sector or rectangle laid out from another node's
 * position and facing, and builds red meshes of the same shapes. The tests compare world positions
 * and change nothing. Each drawing routine works out an outline of world points and hands it to
 * DrawFan, which makes the node that is returned.
 */
#include "foundation/util/RangeUtil.h"

#include "engine/render/MeshRenderer.h"

namespace RangeUtil {
namespace {

constexpr int kSegments = 100;

Vec3 Ahead(const Ref<Node>& t, float degrees, float distance) {
    return t->Position() + AngleAxis(degrees, kUp) * t->Forward() * distance;
}

/// A fan from the first point, clockwise as seen from above.
Ref<Node> DrawFan(const Ref<Node>& t, const std::vector<Vec3>& points) {
    const Ref<Node> area = Node::Create("AttackArea");
    area->SetPosition({0, 0.1f, 0});
    area->SetParent(t);
    const Ref<MeshRenderer> renderer = area->Add<MeshRenderer>();
    renderer->materials = {Material::FromJson({{"color", "#FF0000"}, {"unlit", true}})};
    renderer->mesh = std::make_shared<Mesh>();
    Mesh::Part& part = renderer->mesh->parts.emplace_back();
    for (const Vec3 point : points) part.vertices.push_back({point, kUp});
    // N points give N - 2 triangles that share point 0, so four corners give 0, 1, 2 and 0, 2, 3.
    for (uint32_t k = 2; k < points.size(); ++k) part.indices.insert(part.indices.end(), {0, k - 1, k});
    return area;
}

}  // namespace

bool Circle(const Ref<Node>& t1, const Ref<Node>& t2, float radius) {
    return glm::distance(t1->Position(), t2->Position()) <= radius;
}

bool Sector(const Ref<Node>& t1, const Ref<Node>& t2, float distance, float angle) {
    const Vec3 d = t2->Position() - t1->Position();
    // A target on the same spot counts as straight ahead, which also avoids a division by zero.
    const float cosine = glm::length(d) < 1e-15f ? 1 : glm::dot(t1->Forward(), d) / glm::length(d);
    // Rounding can push the cosine just past 1, where acos gives NaN and the test would fail. An
    // angle of 90 accepts 45 degrees to either side.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) <= angle / 2 && Circle(t1, t2, distance);
}

bool Rectangle(const Ref<Node>& t1, const Ref<Node>& t2, float distance, float width) {
    const Vec3 d = t2->Position() - t1->Position();
    const float ahead = glm::dot(d, t1->Forward());
    return ahead >= 0 && ahead <= distance && std::abs(glm::dot(d, t1->Right())) <= width / 2;
}

Ref<Node> DrawCircleArea(const Ref<Node>& t, float radius) {
    std::vector<Vec3> points(kSegments);
    for (int i = 0; i < kSegments; ++i) points[i] = Ahead(t, 360.0f / kSegments * static_cast<float>(i), radius);
    return DrawFan(t, points);
}

Ref<Node> DrawSectorArea(const Ref<Node>& t, float distance, float angle) {
    std::vector<Vec3> points{t->Position()};
    // One point more than there are segments, so that both edges are drawn: 90 degrees run from
    // -45 to 45 in steps of 0.9.
    for (int i = 0; i <= kSegments; ++i)
        points.push_back(Ahead(t, angle / kSegments * static_cast<float>(i) - angle / 2, distance));
    return DrawFan(t, points);
}

Ref<Node> DrawRectangleArea(const Ref<Node>& t, float distance, float width) {
    const Vec3 near = t->Position(), far = Ahead(t, 0, distance), side = t->Right() * width / 2.0f;
    return DrawFan(t, {near + side, near - side, far - side, far + side});
}

}  // namespace RangeUtil
