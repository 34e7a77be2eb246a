// Turns a placed level into what the game loads: the model's template, the plates' meshes and the table rows.
#include "bake/levels/LevelWrite.h"

#include <fmt/format.h>

#include <clipper.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <set>

#include "bake/Shapes.h"
#include "bake/Steps.h"
#include "engine/scene/Template.h"

namespace LevelPlan {
namespace {

constexpr float kGrid = 10000;
/// The white rim behind a plate is this much wider than its coloured face; inner corners are rounded this much.
constexpr float kRim = 0.1f, kInnerRound = 0.25f, kOuterRound = 0.45f;
constexpr float kHoleRadius = 0.3f;
constexpr int kHoleSides = 12;
/// The screw part's shank, left undrawn while it is seated where blocks hide it, and its threads, which a seated
/// screw never draws.
constexpr int kShankPart = 1, kThreadsPart = 2;
/// Ids of the plate rows: the level's number times this, plus the plate's.
constexpr int kPlateRowsPerLevel = 1000;
constexpr int kFirstText = 28000;
const std::vector<int> kWeights = {10, 10, -5, 10};

ClipperLib::Paths Offset(const ClipperLib::Paths& paths, float distance, bool round) {
    ClipperLib::ClipperOffset offset(2, 0.02 * kGrid);
    offset.AddPaths(paths, round ? ClipperLib::jtRound : ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, distance * kGrid);
    return result;
}

/// The plate's pieces as one outline with rounded corners, shrunk by `inset`.
std::vector<Shapes::Outline> OutlineOf(const Plate& plate, float inset) {
    ClipperLib::Paths pieces;
    for (const Polygon& piece : plate.pieces) {
        ClipperLib::Path& path = pieces.emplace_back();
        for (const Vec2 point : piece) path.emplace_back(std::lround(point.x * kGrid), std::lround(point.y * kGrid));
    }
    ClipperLib::Clipper joiner;
    joiner.AddPaths(pieces, ClipperLib::ptSubject, true);
    ClipperLib::Paths joined;
    joiner.Execute(ClipperLib::ctUnion, joined, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    // Out and back in rounds the inner corners; in and back out rounds the outer ones.
    joined = Offset(Offset(joined, kInnerRound, true), -kInnerRound - kOuterRound - inset, true);
    joined = Offset(joined, kOuterRound, true);
    ClipperLib::CleanPolygons(joined, 150);

    std::vector<Shapes::Outline> outlines;
    for (const ClipperLib::Path& path : joined) {
        Shapes::Outline& outline = outlines.emplace_back();
        for (const ClipperLib::IntPoint& point : path) outline.push_back(Vec2(point.X, point.Y) / kGrid);
    }
    return outlines;
}

/// The plate's screw holes, wound as holes.
std::vector<Shapes::Outline> HolesOf(const Plate& plate) {
    std::vector<Shapes::Outline> holes;
    for (const Screw& screw : plate.screws) {
        std::ranges::reverse(holes.emplace_back(Shapes::Circle(screw.local, kHoleRadius, kHoleSides)));
    }
    return holes;
}

template <class... Lists>
std::vector<Shapes::Outline> Joined(std::vector<Shapes::Outline> first, const Lists&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

/// Whether the plate may be drawn without holes while every screw is in: each head covers its hole from the front,
/// but a star's points leave the hole beside them open. From behind, each shank then comes out of the plate's back as
/// it would out of a real plate, which no hole shows round it.
bool CanClose(const Plate& plate) {
    return std::ranges::none_of(plate.screws, [](const Screw& screw) { return screw.kind == Kind::Star; });
}

/// A white rim behind (slot 0) and the coloured face (slot 1), as the stock plates are made. The face stands on the
/// rim and hides all of the rim's front but a band round its edge, so only that band is covered and the rim's holes
/// are bare walls there; the face has no back.
Mesh PlateMesh(const Plate& plate, bool closed) {
    constexpr float kRimBevel = 0.03f, kFaceBevel = 0.06f;
    /// How far the rim's front band reaches in under the face, so that no crack shows along the face's foot.
    constexpr float kUnderFace = 0.02f;
    const float rimDepth = kThickness / 3, faceDepth = kThickness - rimDepth;
    const std::vector<Shapes::Outline> holes = closed ? std::vector<Shapes::Outline>() : HolesOf(plate);
    const std::vector<Shapes::Outline> rim = OutlineOf(plate, 0);
    std::vector<Shapes::Outline> rimEnds;
    for (const Shapes::Outline& outline : rim) rimEnds.push_back(Shapes::Inset(outline, kRimBevel));
    std::vector<Shapes::Outline> underFace = OutlineOf(plate, kRim + kUnderFace);
    for (Shapes::Outline& outline : underFace) std::ranges::reverse(outline);

    Mesh mesh;
    const Mat4 rimPlace = glm::translate(Mat4(1), Vec3(0, 0, -rimDepth / 2));
    mesh.Append(Shapes::Sides(rim, rimDepth, kRimBevel), rimPlace, 0);
    mesh.Append(Shapes::Sides(holes, rimDepth, 0), rimPlace, 0);
    mesh.Append(Shapes::Cover(Joined(rimEnds, underFace), -rimDepth / 2, true), rimPlace, 0);
    mesh.Append(Shapes::Cover(Joined(rimEnds, holes), rimDepth / 2, false), rimPlace, 0);
    mesh.Append(Shapes::Extrude(Joined(OutlineOf(plate, kRim), holes), faceDepth, kFaceBevel, false),
                glm::translate(Mat4(1), Vec3(0, 0, -rimDepth - faceDepth / 2)), 1);
    return mesh;
}

Json Triple(Vec3 v) {
    const auto tidy = [](float value) { return std::round(value * 1000) / 1000 + 0.0f; };
    return Json::array({tidy(v.x), tidy(v.y), tidy(v.z)});
}

std::string ScrewPart(Kind kind) {
    switch (kind) {
        case Kind::Ice: return "screw-ice";
        case Kind::Switch: return "screw-switch";
        case Kind::Star: return "screw-star";
        case Kind::Normal: break;
    }
    return "screw";
}

Json PlateNode(const Plate& plate, const std::string& mesh, const std::string& closedMesh) {
    Json hulls = Json::array();
    for (const Polygon& piece : plate.pieces) {
        Json& corners = hulls.emplace_back(Json::array());
        for (const Vec2 point : piece) {
            for (const float z : {0.0f, -kThickness}) corners.push_back(Triple(Vec3(point, z)));
        }
    }
    Json holes = Json::object();
    for (const Screw& screw : plate.screws) {
        Json part = {{"use", ScrewPart(screw.kind)}};
        // A star's points leave the hole beside them open, and the shank shows there.
        if (screw.sunk && screw.kind != Kind::Star) part["hidden"] = {kShankPart, kThreadsPart};
        holes[screw.hole] = {{"pos", Triple(Vec3(screw.local, 0.05f))}, {"children", {{"Screw", part}}}};
    }
    return {{"pos", Triple(plate.position)},
            {"rot", Triple(plate.euler)},
            {"MeshRenderer", {{"mesh", mesh}, {"materials", {"Ban/ban_bai", plate.material}}}},
            {"Collider", {{"hulls", hulls}}},
            {"RigidBody", {{"mass", 1}}},
            {"ItemObj", closedMesh.empty() ? Json::object() : Json{{"closedMesh", closedMesh}}},
            {"children", holes}};
}

/// A cube's bevel, for the cell's size: shaped blocks catch the light as the cubes beside them do.
constexpr float kBevelShare = 0.14f / 2.4f;
/// A cube weighs this much; a block of another shape weighs its share of the cube, but no less than a plate.
constexpr float kCubeMass = 3, kLeastMass = 1;

/// The mesh of a block of another shape than the cube: a bevelled box for a half, a bevelled slab of its outline
/// for a wedge, a quarter round or a round, and a turned outline for a dome or a cone.
Mesh ShapeMesh(const Block& block) {
    const ShapePlan plan = PlanOf(block.shape, block.size);
    const Mat4 frame(Vec4(plan.across, 0), Vec4(plan.up, 0), Vec4(plan.Deep(), 0), Vec4(0, 0, 0, 1));
    Mesh mesh;
    if (plan.turned) {
        mesh.Append(Shapes::Lathe(plan.outline, kRoundSides), frame);
        return mesh;
    }
    const float depth = plan.to - plan.from, bevel = kBevelShare * block.size;
    const Mat4 placed = frame * glm::translate(Mat4(1), Vec3(0, 0, (plan.from + plan.to) / 2));
    if (block.shape.form == BlockShape::Form::Half) {
        Vec2 low(1e9f), high(-1e9f);
        for (const Vec2 corner : plan.outline) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        mesh.Append(Shapes::Box(Vec3(high - low, depth), bevel),
                    placed * glm::translate(Mat4(1), Vec3((low + high) / 2.0f, 0)));
        return mesh;
    }
    mesh.Append(Shapes::Extrude({plan.outline}, depth, bevel), placed);
    return mesh;
}

/// The share of its cell that a block fills.
float Fill(const Block& block) {
    const ShapePlan plan = PlanOf(block.shape, block.size);
    float area = 0;
    if (plan.turned) {
        // Slices of cones between the outline's points.
        for (size_t i = 0; i + 1 < plan.outline.size(); ++i) {
            const Vec2 a = plan.outline[i], b = plan.outline[i + 1];
            area += (b.y - a.y) * (a.x * a.x + a.x * b.x + b.x * b.x) * std::numbers::pi_v<float> / 3;
        }
        return area / (block.size * block.size * block.size);
    }
    for (size_t i = 0; i < plan.outline.size(); ++i) {
        const Vec2 a = plan.outline[i], b = plan.outline[(i + 1) % plan.outline.size()];
        area += (a.x * b.y - b.x * a.y) / 2;
    }
    return area * (plan.to - plan.from) / (block.size * block.size * block.size);
}

Json BlockNode(const Block& block, const std::string& mesh) {
    if (std::abs(block.size - 2.4f) > 0.01f && std::abs(block.size - 1.8f) > 0.01f) {
        throw std::runtime_error(fmt::format("blocks are 2.4 or 1.8 wide, not {}", block.size));
    }
    Json node = {
        {"use", block.size > 2 ? "block" : "block-small"}, {"pos", Triple(block.center)}, {"material", block.material}};
    if (block.shape.IsCube()) return node;
    Json corners = Json::array();
    for (const Vec3 corner : CornersOf(block)) corners.push_back(Triple(corner));
    node["mesh"] = mesh;
    // One convex piece around the shape, in place of the cube's box.
    node["Collider"] = {{"box", {0, 0, 0}}, {"hulls", Json::array({corners})}};
    node["RigidBody"] = {{"mass", std::max(kLeastMass, std::round(kCubeMass * Fill(block) * 100) / 100)}};
    return node;
}

}  // namespace

std::string TemplateName(const Level& level) { return fmt::format("Level_{}", level.id); }

void WriteModel(Bakery& bakery, const Level& level) {
    const std::string name = TemplateName(level);
    Json children = Json::object();
    std::set<std::string> shapeMeshes;
    for (const Block& block : level.blocks) {
        std::string words = block.shape.words;
        std::ranges::replace(words, ' ', '-');
        const std::string mesh = fmt::format("levels/{}/{}-{}", name, words, std::lround(block.size * 10));
        if (!block.shape.IsCube() && shapeMeshes.insert(mesh).second) {
            bakery.Write("Meshes/" + mesh + ".mesh", ShapeMesh(block).Encode());
        }
        children[block.name] = BlockNode(block, mesh);
    }
    for (size_t i = 0; i < level.plates.size(); ++i) {
        const Plate& plate = level.plates[i];
        const std::string mesh = fmt::format("levels/{}/plate{}", name, i + 1);
        bakery.Write("Meshes/" + mesh + ".mesh", PlateMesh(plate, false).Encode());
        const std::string closedMesh = CanClose(plate) ? mesh + "-closed" : std::string();
        if (!closedMesh.empty()) bakery.Write("Meshes/" + closedMesh + ".mesh", PlateMesh(plate, true).Encode());
        children[plate.name] = PlateNode(plate, mesh, closedMesh);
    }
    WriteTemplate(bakery, Bakery::kGameRoot + "Template/Levels/" + name + Template::kExtension, name,
                  {{"children", children}});
}

void AddRows(Bakery& bakery, const Level& level) {
    const Json& source = level.settings;
    Json plateIds = Json::array();
    if (!level.random) {
        for (size_t i = 0; i < level.plates.size(); ++i) {
            const Plate& plate = level.plates[i];
            const int id = level.id * kPlateRowsPerLevel + static_cast<int>(i) + 1;
            Json colours = Json::array();
            for (const Screw& screw : plate.screws) colours.push_back(screw.colour);
            bakery.generatedRows["Game_Level_ItemCfg"].push_back({{"id", id},
                                                                  {"name", plate.name},
                                                                  {"bp", TemplateName(level)},
                                                                  {"num", plate.screws.size()},
                                                                  {"colorIndexs", colours}});
            plateIds.push_back(id);
        }
    }
    const float zoom = source.value("zoom", 1.35f);
    bakery.generatedRows["Game_LevelCfg"].push_back(
        {{"id", level.id},
         {"realid", level.special ? 10000 + level.id : level.id},
         {"name", level.name},
         {"icon2_path", level.hard ? "icon_levelHard" : "icon_level"},
         {"template_path", "Levels/" + TemplateName(level)},
         {"match_indexs", level.boxes},
         {"match_colors", level.palette},
         {"theme_path", source.value("theme", std::vector<int>{1000})},
         {"bg_path", "bg_level"},
         {"icon_path", AlbumSprite(level)},
         {"info_scale", fmt::format("0|{}", zoom)},
         {"info_angle", source.value("turn", std::vector<float>{-14, -24, 0})},
         {"rotate_strength", source.value("swirl", 30.0f)},
         {"language_id", kFirstText + level.id},
         {"box_weights", source.value("weights", kWeights)},
         {"isUseweight", source.value("weighed", false) ? 1 : 0},
         {"nail_ids", plateIds},
         {"nail_random", level.random ? 1 : 0},
         {"RotateOnlyYAxis", source.value("upright", false) ? 1 : 0}});
}

std::string AlbumSprite(const Level& level) { return fmt::format("level_{:02}", level.id); }

}  // namespace LevelPlan
