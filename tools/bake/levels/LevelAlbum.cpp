// The album picture of a level: its own model, turned as the level starts, drawn face by face from the back.
#include <fmt/format.h>

#include "bake/levels/LevelWrite.h"

namespace LevelPlan {
namespace {

// LevelBake.cpp registers the sprite as 256 by 256, so the two sizes have to agree.
constexpr float kPicture = 256;
/// The screws' colours, 1 to 10.
const std::vector<std::string> kScrewColours = {"#D70E02", "#4970D0", "#FFE012", "#69B077", "#5E15A4",
                                                "#EF7500", "#77E2F9", "#CA86B3", "#5C2309", "#EBF0E4"};
constexpr float kHeadRadius = 0.4f, kHeadOut = 0.36f;

// Shapes are kept until the whole model is known, since both the picture's frame and the drawing
// order depend on all of them. A larger `depth` is farther from the viewer.
struct Shape {
    std::vector<Vec2> points;  ///< on the picture, y down
    float depth = 0;
    std::string fill;
    bool round = false;   ///< a head: points[0] is its centre, points[1].x its radius
    bool smooth = false;  ///< one strip of a round surface, drawn without a line between it and the next
};

// Reads "#RRGGBB" into channels from 0 to 1 and ignores what follows the seventh character.
// Shorter text gives a light grey, and digits that are not hexadecimal make `stoi` throw.
Vec3 ColourOf(const std::string& hex) {
    if (hex.size() < 7) return Vec3(0.9f);
    const auto channel = [&](int at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255; };
    return {channel(1), channel(3), channel(5)};
}

// The normal has to be turned into the view already, because the light is fixed to the picture and
// not to the model. A face turned away from the light keeps 62% of its colour, so #FFFFFF becomes
// #9E9E9E.
std::string Shaded(const std::string& hex, Vec3 normal) {
    const Vec3 light = glm::normalize(Vec3(-0.5f, 0.8f, -0.6f));
    const Vec3 colour = ColourOf(hex) * (0.62f + 0.38f * std::max(0.0f, glm::dot(normal, light)));
    const glm::ivec3 bytes = glm::round(glm::clamp(colour, Vec3(0), Vec3(1)) * 255.0f);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.x, bytes.y, bytes.z);
}

class Drawing {
public:
    explicit Drawing(Quat turn) : turn_(turn) {}

    void Face(const std::vector<Vec3>& corners, Vec3 normal, const std::string& colour, bool smooth = false) {
        const Vec3 facing = turn_ * normal;
        // The viewer looks along +z, so a face shows when its turned normal points to -z. The
        // small margin also drops faces seen edge-on.
        if (facing.z >= -0.01f) return;
        Shape shape{{}, 0, Shaded(colour, facing)};
        shape.smooth = smooth;
        for (const Vec3 corner : corners) {
            const Vec3 seen = turn_ * corner;
            shape.points.emplace_back(seen.x, -seen.y);
            // The depth is the mean z of the corners, added up one share at a time.
            shape.depth += seen.z / static_cast<float>(corners.size());
        }
        shapes_.push_back(shape);
    }

    void Head(Vec3 centre, Vec3 normal, const std::string& colour) {
        if ((turn_ * normal).z >= -0.01f) return;
        const Vec3 seen = turn_ * centre;
        // Taking 0.2 off the depth brings the head nearer, so that it is painted after the plate
        // it sits on. Its colour is not shaded.
        shapes_.push_back({{{seen.x, -seen.y}, {kHeadRadius, 0}}, seen.z - 0.2f, colour, true});
    }

    std::string Svg() {
        Vec2 low(1e9f), high(-1e9f);
        for (const Shape& shape : shapes_) {
            for (const Vec2 point : shape.points) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        // The view is a square around the middle of the drawing with 8% to spare: a drawing 10
        // wide and 6 high gets a side of 10.8.
        const float side = std::max(high.x - low.x, high.y - low.y) * 1.08f;
        const Vec2 middle = (low + high) / 2.0f;
        // Farther shapes are painted first and nearer ones cover them. Shapes of equal depth keep
        // the order in which they were added.
        std::ranges::stable_sort(shapes_, [](const Shape& a, const Shape& b) { return a.depth > b.depth; });
        std::string svg = fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{0}\" viewBox=\"{1} {2} {3} {3}\">",
            kPicture, middle.x - side / 2, middle.y - side / 2, side);
        // The width follows the view's side, so lines come out about 1.4 pixels wide whatever the
        // size of the model.
        const float line = side / 180;
        for (const Shape& shape : shapes_) {
            if (shape.round) {
                svg += fmt::format(
                    "<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"#27335C\" "
                    "stroke-width=\"{}\"/>",
                    shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.fill, line);
                continue;
            }
            std::string points;
            for (const Vec2 point : shape.points) points += fmt::format("{},{} ", point.x, point.y);
            // A strip of a round is stroked in its own colour, which closes the hairline gaps to the next.
            svg += fmt::format(
                "<polygon points=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-opacity=\"{}\" "
                "stroke-width=\"{}\" stroke-linejoin=\"round\"/>",
                points, shape.fill, shape.smooth ? shape.fill : "#27335C", shape.smooth ? 1 : 0.35, line);
        }
        return svg + "</svg>";
    }

private:
    Quat turn_;
    std::vector<Shape> shapes_;
};

void DrawBlock(Drawing& drawing, const Block& block, const std::string& colour) {
    if (!block.shape.IsCube()) {
        for (const SolidFace& face : PlacedFaces(block)) drawing.Face(face.corners, face.normal, colour, face.curved);
        return;
    }
    const float h = block.size / 2;
    // `a` and `b` are the two axes that lie in the face, and the corners go round it in order.
    // Their direction differs between opposite faces, which does no harm because `Face` judges by
    // the normal alone.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            Vec3 normal(0);
            normal[axis] = sign;
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            std::vector<Vec3> corners;
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                Vec3 point = block.center + normal * h;
                point[a] += corner.x * h;
                point[b] += corner.y * h;
                corners.push_back(point);
            }
            drawing.Face(corners, normal, colour);
        }
    }
}

}  // namespace

// Adds blocks, plates and screws in turn, and leaves it to `Svg` to sort them by depth. A written
// `turn` needs three angles, as `at` throws for a missing one.
std::string DrawAlbum(const Level& level, const std::map<std::string, std::string>& colours) {
    const auto turn = level.settings.value("turn", std::vector<float>{-14, -24, 0});
    Drawing drawing(FromEuler({turn.at(0), turn.at(1), turn.at(2)}));
    const auto colourOf = [&](const std::string& material) {
        return colours.contains(material) ? colours.at(material) : std::string("#EADCC8");
    };
    for (const Block& block : level.blocks) DrawBlock(drawing, block, colourOf(block.material));
    // Counts just the screws without a colour of their own, which take the palette's entries in
    // rotation.
    size_t dealt = 0;
    for (const Plate& plate : level.plates) {
        // A plate's outer side is its local -z, so the corners below lie at -kThickness. That face
        // alone is drawn, without the plate's edges.
        const Vec3 out = plate.rotation * Vec3(0, 0, -1);
        for (const Polygon& piece : plate.pieces) {
            std::vector<Vec3> corners;
            for (const Vec2 point : piece)
                corners.push_back(plate.position + plate.rotation * Vec3(point, -kThickness));
            drawing.Face(corners, out, colourOf(plate.material));
        }
        for (const Screw& screw : plate.screws) {
            // Two steps lead to the colour: a screw's number picks a palette entry, and that entry
            // picks from `kScrewColours`, both counting from 1. With the palette 4, 7, 2 a screw
            // of colour 2 gets entry 7, "#77E2F9", and uncoloured screws get 4, 7, 2, 4 and so on.
            const size_t colour =
                screw.colour > 0 ? static_cast<size_t>(screw.colour - 1) : dealt++ % level.palette.size();
            // A number past the end of the palette takes the last entry.
            const int number = level.palette.at(std::min(colour, level.palette.size() - 1));
            drawing.Head(plate.position + plate.rotation * Vec3(screw.local, -kHeadOut), out,
                         kScrewColours.at(static_cast<size_t>(number - 1)));
        }
    }
    return drawing.Svg();
}

}  // namespace LevelPlan
