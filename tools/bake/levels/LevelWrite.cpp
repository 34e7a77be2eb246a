// Turns a placed level into what the game loads: the model's template, the plates' meshes and the table rows.
#include "bake/levels/LevelWrite.h"

#include <fmt/format.h>

#include <clipper.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "bake/Shapes.h"
#include "bake/Steps.h"
#include "engine/scene/Template.h"

namespace LevelPlan {
namespace {

constexpr float kGrid = 10000;
/// The white rim behind a plate is this much wider than its coloured face; inner corners are rounded this much.
constexpr float kRim = 0.1f, kInnerRound = 0.25f, kOuterRound = 0.45f;
constexpr float kHoleRadius = 0.3f;
constexpr int kHoleSides = 16;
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

/// The plate's pieces as one outline with rounded corners, shrunk by `inset`, with its screw holes.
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
    ClipperLib::CleanPolygons(joined, 10);

    std::vector<Shapes::Outline> outlines;
    for (const ClipperLib::Path& path : joined) {
        Shapes::Outline& outline = outlines.emplace_back();
        for (const ClipperLib::IntPoint& point : path) outline.push_back(Vec2(point.X, point.Y) / kGrid);
    }
    for (const Screw& screw : plate.screws) {
        std::ranges::reverse(outlines.emplace_back(Shapes::Circle(screw.local, kHoleRadius, kHoleSides)));
    }
    return outlines;
}

/// A white rim behind (slot 0) and the coloured face (slot 1), as the stock plates are made.
Mesh PlateMesh(const Plate& plate) {
    Mesh mesh;
    const float rimDepth = kThickness / 3, faceDepth = kThickness - rimDepth;
    mesh.Append(Shapes::Extrude(OutlineOf(plate, 0), rimDepth, 0.03f),
                glm::translate(Mat4(1), Vec3(0, 0, -rimDepth / 2)), 0);
    mesh.Append(Shapes::Extrude(OutlineOf(plate, kRim), faceDepth, 0.06f),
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

Json PlateNode(const Plate& plate, const std::string& mesh) {
    Json hulls = Json::array();
    for (const Polygon& piece : plate.pieces) {
        Json& corners = hulls.emplace_back(Json::array());
        for (const Vec2 point : piece) {
            for (const float z : {0.0f, -kThickness}) corners.push_back(Triple(Vec3(point, z)));
        }
    }
    Json holes = Json::object();
    for (const Screw& screw : plate.screws) {
        holes[screw.hole] = {{"pos", Triple(Vec3(screw.local, 0.05f))},
                             {"children", {{"Screw", {{"use", ScrewPart(screw.kind)}}}}}};
    }
    return {{"pos", Triple(plate.position)},
            {"rot", Triple(plate.euler)},
            {"MeshRenderer", {{"mesh", mesh}, {"materials", {"Ban/ban_bai", plate.material}}}},
            {"Collider", {{"hulls", hulls}}},
            {"RigidBody", {{"mass", 1}}},
            {"ItemObj", Json::object()},
            {"children", holes}};
}

Json BlockNode(const Block& block) {
    if (std::abs(block.size - 2.4f) > 0.01f && std::abs(block.size - 1.8f) > 0.01f) {
        throw std::runtime_error(fmt::format("blocks are 2.4 or 1.8 wide, not {}", block.size));
    }
    return {
        {"use", block.size > 2 ? "block" : "block-small"}, {"pos", Triple(block.center)}, {"material", block.material}};
}

}  // namespace

std::string TemplateName(const Level& level) { return fmt::format("Level_{}", level.id); }

void WriteModel(Bakery& bakery, const Level& level) {
    const std::string name = TemplateName(level);
    Json children = Json::object();
    for (const Block& block : level.blocks) children[block.name] = BlockNode(block);
    for (size_t i = 0; i < level.plates.size(); ++i) {
        const std::string mesh = fmt::format("levels/{}/plate{}", name, i + 1);
        bakery.Write("Meshes/" + mesh + ".mesh", PlateMesh(level.plates[i]).Encode());
        children[level.plates[i].name] = PlateNode(level.plates[i], mesh);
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
