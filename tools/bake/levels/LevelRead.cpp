// Reads a level source and places its pieces: blocks from the drawn layers, plates snapped onto the faces below
// their holes, and for each screw the blocks it pins and the pieces over its head.
#include <fmt/format.h>

#include <sstream>

#include "bake/levels/LevelPlan.h"

namespace LevelPlan {
namespace {

/// A screw's origin sits this far behind its plate, inside what the plate lies on.
constexpr float kScrewDepth = 0.05f;
/// The test for what lies over a head: this far out from the plate's back, this wide.
constexpr float kHeadOut = 0.95f, kHeadRadius = 1.0f / 3, kPinRadius = 0.1f;
// Two hole pitches of 1.2, so holes one pitch apart fall in the same places in each cell.
constexpr float kDefaultCell = 2.4f;

// Letters that a source can draw with before it names a material. Its own "materials" entries
// replace these or add to them.
const std::map<char, std::string> kDefaultMaterials = {
    {'w', "Box/box_muwen1"}, {'o', "Box/box_muwen2"}, {'l', "Box/box_muwen3"},
    {'r', "Box/box_legao1"}, {'b', "Box/box_legao2"}, {'y', "Box/box_legao3"},
    {'c', "Box/box_zhihe1"}, {'k', "Box/box_zhihe2"}, {'d', "Box/box_default"}};
const std::vector<std::string> kPaints = {"peach", "mint", "sky", "lilac", "lemon"};

/// A face of the model: its outward normal and the directions that read as right and up on it.
struct Face {
    // The cross product of `right` and `up` must equal minus the normal, because RotationOf makes
    // a rotation out of right, up and -normal, and a mirrored set is no rotation. For the front,
    // (1, 0, 0) x (0, 1, 0) = (0, 0, 1), which is minus (0, 0, -1).
    Vec3 normal, right, up;
};

const std::map<std::string, Face> kFaces = {
    {"front", {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}, {"back", {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
    {"left", {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}, {"right", {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
    {"top", {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},    {"bottom", {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}}};

// The drawing's extent in cells. Blocks and plates are both placed through At, so a plate's `at`
// counts in the same columns, rows and layers as the drawing.
struct Grid {
    int layers = 0, rows = 0, columns = 0;
    float cell = kDefaultCell;
    // The grid is centred on the origin: with 3 columns of 2.4, column 0 lies at x = -2.4, column
    // 1 at 0 and column 2 at 2.4, and fractions fall between them. Rows are drawn downwards while
    // y grows upwards, so their term is reversed. Layer 0 has the lowest z, which is the front.
    Vec3 At(float column, float row, float layer) const {
        return {(column - static_cast<float>(columns - 1) / 2) * cell, (static_cast<float>(rows - 1) / 2 - row) * cell,
                (layer - static_cast<float>(layers - 1) / 2) * cell};
    }
};

// A carriage return left on a line would be read as a letter, and empty lines left at the end
// would count as rows and move the centre of the grid.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().find_first_not_of(" .") == std::string::npos && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

/// What each letter of the drawing stands for: a material, and a shape where `shapes` gives it one.
struct Letter {
    std::string material;
    BlockShape shape;
};

// Works in two passes: each material letter first stands for a plain cube, then the entries of
// "shapes" replace or add letters.
std::map<char, Letter> LettersOf(const Json& source) {
    std::map<char, std::string> materials = kDefaultMaterials;
    const Json named = source.value("materials", Json::object());
    for (const auto& [letter, material] : named.items()) materials[letter.at(0)] = material.get<std::string>();
    std::map<char, Letter> letters;
    for (const auto& [letter, material] : materials) letters[letter] = {material, {}};
    const Json shapes = source.value("shapes", Json::object());
    for (const auto& [key, entry] : shapes.items()) {
        const char letter = key.at(0);
        if (key.size() != 1 || letter == '.' || letter == ' ') {
            throw std::runtime_error(fmt::format("the shape \"{}\" is not named by one letter", key));
        }
        // Without "of", a shape takes the material of its own letter. The lookup goes to the
        // materials and not to other shapes, so a letter that has only a shape cannot serve here.
        const std::string of = entry.value("of", key);
        if (of.size() != 1 || !materials.contains(of[0])) {
            throw std::runtime_error(
                fmt::format("the shape '{}' takes its material from '{}', which has none", key, of));
        }
        letters[letter] = {materials[of[0]], ShapeOfBlock(entry.at("shape").get<std::string>())};
    }
    return letters;
}

Grid ReadBlocks(Level& level, const Json& source) {
    Grid grid;
    grid.cell = source.value("cell", kDefaultCell);
    const std::map<char, Letter> letters = LettersOf(source);
    const Json layers = source.value("blocks", Json::array());
    std::vector<std::vector<std::string>> drawn;
    for (const Json& layer : layers) drawn.push_back(Lines(layer.get<std::string>()));
    grid.layers = static_cast<int>(drawn.size());
    // The extents must be known from all the layers before the first block is placed, since
    // Grid::At centres on them. Layers and lines may differ in length; the shorter ones just leave
    // cells empty on the right and at the bottom.
    for (const auto& lines : drawn) {
        grid.rows = std::max(grid.rows, static_cast<int>(lines.size()));
        for (const std::string& line : lines) grid.columns = std::max(grid.columns, static_cast<int>(line.size()));
    }
    for (int l = 0; l < grid.layers; ++l) {
        for (int r = 0; r < static_cast<int>(drawn[l].size()); ++r) {
            for (int c = 0; c < static_cast<int>(drawn[l][r].size()); ++c) {
                const char letter = drawn[l][r][c];
                // Empty cells make no block, but they have already counted towards the extents, so
                // they can be used to shift a drawing off centre.
                if (letter == '.' || letter == ' ') continue;
                if (!letters.contains(letter)) {
                    throw std::runtime_error(
                        fmt::format("layer {} row {}: no material for '{}'", l + 1, r + 1, letter));
                }
                const Letter& drawnAs = letters.at(letter);
                Block& block = level.blocks.emplace_back();
                // Names count from 1 in the order layer, row, column: the third letter of the
                // second row of the first layer is "Block 1-2-3".
                block.name = fmt::format("Block {}-{}-{}", l + 1, r + 1, c + 1);
                block.material = drawnAs.material;
                block.center = grid.At(static_cast<float>(c), static_cast<float>(r), static_cast<float>(l));
                block.size = grid.cell;
                block.shape = drawnAs.shape;
                block.faces = FacesOf(block.shape, block.size);
            }
        }
    }
    return grid;
}

// A missing key gives an empty list, which the callers take as "not given".
std::vector<int> Numbers(const Json& entry, const char* key) {
    return entry.contains(key) ? entry[key].get<std::vector<int>>() : std::vector<int>{};
}

/// Where on its face a plate's `at` lies, before it is lifted off the face.
Vec3 OnFace(const Grid& grid, const std::string& side, Vec2 at) {
    // `at` means column and row on the front and back, layer and row on the left and right, and
    // column and layer on the top and bottom. The product clears the coordinate along the normal,
    // which ReadPlate then fills with the resting height.
    if (side == "front" || side == "back") return grid.At(at.x, at.y, 0) * Vec3(1, 1, 0);
    if (side == "left" || side == "right") return grid.At(0, at.y, at.x) * Vec3(0, 1, 1);
    return grid.At(at.x, 0, at.y) * Vec3(1, 0, 1);
}

// `spin` is in degrees and turns right towards up: at 90, the plate's x lies along the face's up
// and its y along minus right. The plate's z points into the model, so negative z in its own space
// is outwards.
Quat RotationOf(const Face& face, float spin) {
    const float turn = glm::radians(spin);
    const Vec3 x = face.right * std::cos(turn) + face.up * std::sin(turn);
    const Vec3 y = face.up * std::cos(turn) - face.right * std::sin(turn);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, -face.normal)));
}

/// How far a point lies from a plate's solid: its pieces, from its back to its face.
float PlateDistance(Vec3 point, const Plate& plate) {
    const Vec3 local = glm::inverse(plate.rotation) * (point - plate.position);
    // The solid spans z from -0.3 to 0. A head 0.95 out from one plate lies at -0.95 + 0.6 = -0.35
    // in the space of a plate one layer further out, so its depth is 0.05; against a plate of the
    // same layer it is 0.65.
    const float depth = std::max({0.0f, local.z, -kThickness - local.z});
    float flat = 1e9f;
    for (const Polygon& piece : plate.pieces) flat = std::min(flat, PolygonDistance(local, piece));
    return std::sqrt(flat * flat + depth * depth);
}

// The order matters: RestingHeight needs the pieces and the rotation, and the screws need the
// final position. `index` is the plate's place in the source and only picks the default paint,
// which repeats after the last of kPaints.
Plate ReadPlate(const Level& level, const Grid& grid, const Json& entry, size_t index) {
    Plate plate;
    plate.name = entry.at("name").get<std::string>();
    plate.shape = entry.at("shape").get<std::string>();
    plate.material = "Ban/ban_" + entry.value("paint", kPaints[index % kPaints.size()]);
    std::vector<Vec2> holes;
    ShapeOf(plate.shape, holes, plate.pieces);

    const std::string side = entry.value("on", "front");
    if (!kFaces.contains(side)) throw std::runtime_error(fmt::format("there is no face \"{}\"", side));
    const Face& face = kFaces.at(side);
    plate.rotation = RotationOf(face, entry.value("spin", 0.0f));
    plate.euler = ToEuler(plate.rotation);
    const auto at = entry.at("at").get<std::vector<float>>();
    if (at.size() != 2) throw std::runtime_error("\"at\" takes two numbers");
    const Vec3 middle = OnFace(grid, side, {at[0], at[1]});

    float base = RestingHeight(level.blocks, plate, holes, middle, face.normal);
    // No block lies under the holes, so the plate goes on the side of the box around the whole
    // grid: on the front of a grid with 2 layers of 2.4, that is 2 * 2.4 / 2 = 2.4 from the
    // middle. Without any blocks it goes through the origin.
    if (base < -1e8f) {
        base = glm::dot(glm::abs(face.normal), Vec3(grid.columns, grid.rows, grid.layers)) * grid.cell / 2;
        if (level.blocks.empty()) base = 0;
    }
    // "layer" counts steps of 0.6, which leaves a gap of 0.3 between plates 0.3 thick; "lift" is
    // in world units.
    base += entry.value("layer", 0.0f) * kLayerStep + entry.value("lift", 0.0f);
    plate.position = middle + face.normal * base;

    const auto colours = Numbers(entry, "colours");
    const std::vector<int> ice = Numbers(entry, "ice"), switches = Numbers(entry, "switch"),
                           stars = Numbers(entry, "star");
    for (size_t i = 0; i < holes.size(); ++i) {
        Screw screw;
        const int number = static_cast<int>(i) + 1;
        screw.hole = fmt::format("Hole{}", number);
        screw.local = holes[i];
        // Holes are numbered from 1 in the source's lists. One that is named in several lists
        // takes the first kind in this order.
        screw.kind = std::ranges::count(ice, number)        ? Kind::Ice
                     : std::ranges::count(switches, number) ? Kind::Switch
                     : std::ranges::count(stars, number)    ? Kind::Star
                                                            : Kind::Normal;
        // A colour given for the hole comes first, then the plate's single "colour", then 0. The
        // length of the list is checked after the loop, so the index is guarded here.
        screw.colour = i < colours.size() ? colours[i] : entry.value("colour", 0);
        screw.origin = plate.position + plate.rotation * Vec3(holes[i], kScrewDepth);
        screw.head = plate.position + plate.rotation * Vec3(holes[i], -kHeadOut);
        plate.screws.push_back(screw);
    }
    if (!colours.empty() && colours.size() != holes.size()) {
        throw std::runtime_error(
            fmt::format("{} has {} holes and {} colours", plate.name, holes.size(), colours.size()));
    }
    return plate;
}

/// Whether a point of the plate's own space lies inside a block.
bool InBlock(const Level& level, const Plate& plate, Vec3 local) {
    const Vec3 point = plate.position + plate.rotation * local;
    // Each point may lie in a different block, so a shank that crosses the seam between two blocks
    // still counts as inside.
    return std::ranges::any_of(level.blocks, [&](const Block& block) { return Distance(point, block) < 1e-4f; });
}

/// Whether the shank behind a hole lies wholly inside blocks. Behind the plate it runs from the plate's back (z = 0)
/// to its tip, as the screw part is drawn: a cylinder to 0.54 and a point to 0.7.
bool ShankIsSunk(const Level& level, const Plate& plate, Vec2 hole) {
    constexpr float kShank = 0.13f;
    // Samples the middle and four sides of the shank at three depths, the first just behind the
    // plate's back. A plate one layer out already fails there, as its back stands clear of the
    // block.
    for (const float z : {0.02f, 0.27f, 0.52f}) {
        for (const Vec2 across : {Vec2(0), Vec2(kShank, 0), Vec2(-kShank, 0), Vec2(0, kShank), Vec2(0, -kShank)}) {
            if (!InBlock(level, plate, Vec3(hole + across, z))) return false;
        }
    }
    // Near the tip only the middle is tested, because the shank has narrowed to a point.
    return InBlock(level, plate, Vec3(hole, 0.69f));
}

// Runs once all blocks and plates are placed, because a screw can be covered by a plate that comes
// later in the source.
void FindContacts(Level& level) {
    for (size_t p = 0; p < level.plates.size(); ++p) {
        for (Screw& screw : level.plates[p].screws) {
            screw.sunk = ShankIsSunk(level, level.plates[p], screw.local);
            for (size_t b = 0; b < level.blocks.size(); ++b) {
                // On a plate that lies on a block, the origin is 0.05 inside it, at distance 0.
                // One layer out it is 0.55 away and pins nothing there. Near a seam, a screw can
                // pin the blocks on both sides.
                if (Distance(screw.origin, level.blocks[b]) < kPinRadius) screw.pins.push_back(b);
                if (Distance(screw.head, level.blocks[b]) < kHeadRadius) screw.blocks.push_back(b);
            }
            for (size_t other = 0; other < level.plates.size(); ++other) {
                if (level.plates[other].name == level.plates[p].name) continue;
                if (PlateDistance(screw.head, level.plates[other]) < kHeadRadius) screw.covers.push_back(other);
            }
        }
    }
}

// Turns a count of boxes for each colour into an order that takes one of each colour in turn: {3,
// 0, 1} gives 1, 3, 1, 1. The results are indexes from 1 into the palette.
std::vector<int> RoundRobin(const std::vector<int>& boxesOfColour) {
    std::vector<int> order, left = boxesOfColour;
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < left.size(); ++i) {
            if (left[i] == 0) continue;
            order.push_back(static_cast<int>(i) + 1);
            // The decrement has to stand before the ||, or it would be skipped once `more` is
            // true.
            more = --left[i] > 0 || more;
        }
    }
    return order;
}

}  // namespace

std::string Level::Title() const { return fmt::format("level {} ({})", id, name); }

size_t Level::ScrewCount() const {
    size_t count = 0;
    for (const Plate& plate : plates) count += plate.screws.size();
    return count;
}

Level Read(const std::string& file, const Json& source) {
    Level level;
    level.file = file;
    const std::string stem = std::filesystem::path(file).stem();
    // Takes the digits that the file's name begins with; a name without them gives 0, which is
    // refused below.
    level.id = std::atoi(stem.c_str());
    level.name = source.value("name", stem);
    if (level.id <= 0) throw std::runtime_error(fmt::format("{}: the name begins with no level number", file));
    // Title needs the id and the name, so both are set before anything that reports through this.
    const auto where = [&](const std::string& what) { return level.Title() + ": " + what; };
    try {
        level.random = source.value("random", false);
        level.hard = source.value("hard", false);
        level.special = source.value("special", false);
        level.palette = Numbers(source, "colours");
        level.settings = source;
        if (level.palette.empty()) throw std::runtime_error("it has no colours");
        for (const int colour : level.palette) {
            if (colour < 1 || colour > 10) throw std::runtime_error(fmt::format("there is no colour {}", colour));
        }
        const Grid grid = ReadBlocks(level, source);
        const Json plates = source.value("plates", Json::array());
        for (size_t i = 0; i < plates.size(); ++i) level.plates.push_back(ReadPlate(level, grid, plates[i], i));
    } catch (const std::exception& error) {
        throw std::runtime_error(where(error.what()));
    }
    FindContacts(level);

    if (source.contains("boxes")) {
        level.boxes = Numbers(source, "boxes");
    } else if (level.random) {
        // The colours are not known yet, so one box for every three screws is shared out evenly:
        // 20 screws and 3 colours give 6 boxes, 2 of each. The palette is not empty here, which
        // the remainder relies on.
        std::vector<int> share(level.palette.size(), 0);
        for (size_t box = 0; box < level.ScrewCount() / 3; ++box) ++share[box % share.size()];
        level.boxes = RoundRobin(share);
    } else {
        // The colours are known, so each gets a box for every three of its own screws: 7 screws
        // give 2 boxes. Screws whose colour lies outside the palette are not counted.
        std::vector<int> screws(level.palette.size(), 0);
        for (const Plate& plate : level.plates) {
            for (const Screw& screw : plate.screws) {
                if (screw.colour >= 1 && screw.colour <= static_cast<int>(screws.size())) ++screws[screw.colour - 1];
            }
        }
        for (int& count : screws) count /= 3;
        level.boxes = RoundRobin(screws);
    }
    return level;
}

}  // namespace LevelPlan
