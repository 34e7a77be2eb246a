#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

/// A level as its source draws it, placed in the model's space: the blocks, the plates and their screws, which
/// screw pins which block and which piece lies over which screw. docs/levels.md describes the source.
namespace LevelPlan {

/// Holes are this far apart, in world units, and a plate reaches this far around each of them.
constexpr float kPitch = 1.2f, kReach = 0.62f;
/// A plate is this thick; one laid over another stands this much further out.
constexpr float kThickness = 0.3f, kLayerStep = 0.6f;

/// Convex, anticlockwise, in the plate's own plane.
using Polygon = std::vector<Vec2>;

enum class Kind { Normal, Ice, Switch, Star };

struct Screw {
    std::string hole;  ///< "Hole1", "Hole2", ...
    Vec2 local{0};
    Kind kind = Kind::Normal;
    int colour = 0;              ///< from 1, into the palette; 0 where the colours are dealt at random
    Vec3 origin{0};              ///< where the screw tests which block it pins
    Vec3 head{0};                ///< the centre of the test for what lies over it
    std::vector<size_t> pins;    ///< blocks
    std::vector<size_t> blocks;  ///< blocks over its head
    std::vector<size_t> covers;  ///< plates over its head
    bool sunk = false;           ///< its whole shank lies inside blocks, where nothing shows it while it is seated
};

struct Plate {
    std::string name, shape, material;
    std::vector<Polygon> pieces;
    std::vector<Screw> screws;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 euler{0};
};

/// The shape of a block within its cell. Directions are unit vectors along the model's axes.
struct BlockShape {
    enum class Form { Cube, Half, Wedge, Quarter, Round, Dome, Cone };
    Form form = Form::Cube;
    /// Half: the half it fills. Wedge, quarter: the two ways its slope or round faces. Round: the way one end
    /// faces. Dome, cone: the way the tip points.
    Vec3 first{0}, second{0};
    std::string words;  ///< as the source writes it, "wedge up left"

    bool IsCube() const { return form == Form::Cube; }
};

/// One flat face of a block, its corners in order around it.
struct SolidFace {
    std::vector<Vec3> corners;
    Vec3 normal{0};       ///< outward
    bool curved = false;  ///< part of a round surface, shaded smooth and no place for a plate
};

struct Block {
    std::string name, material;
    Vec3 center{0};
    float size = 0;
    BlockShape shape;
    std::vector<SolidFace> faces;  ///< its surface, convex, around the centre
};

struct Level {
    std::string file, name;  ///< the source's path, for messages, and the level's English name
    int id = 0;
    bool random = false, hard = false, special = false;
    std::vector<int> palette, boxes;  ///< colours 1 to 10; boxes as indexes from 1 into the palette
    Json settings;                    ///< what the row takes from the source as it stands
    std::vector<Block> blocks;
    std::vector<Plate> plates;

    /// "level 7 (Duck)", to begin a message with.
    std::string Title() const;
    size_t ScrewCount() const;
};

/// Reads and places a source. Throws, naming the level and the piece, when it cannot be read.
Level Read(const std::string& file, const Json& source);
/// Throws, naming the level and the piece, when the level could not be played to its end.
void Check(const Level& level);

/// A shape's holes and the convex pieces around them, centred: "bar 3", "L 3 2", "T 3 2", "disc 1", "wheel 5",
/// "tri", "frame 3 3" or "grid 2 3". Throws for a shape it does not know.
void ShapeOf(const std::string& shape, std::vector<Vec2>& holes, std::vector<Polygon>& pieces);
/// Reads a block shape such as "half down", "wedge up left", "quarter front right", "round front", "dome up" or
/// "cone up". Throws for one it does not know.
BlockShape ShapeOfBlock(const std::string& words);
/// How a block's shape is built, in the frame of `across`, `up` and their cross product `deep`: a slab of a convex
/// outline in the plane of `across` and `up`, from `from` to `to` along `deep`; or, `turned`, an outline of
/// (radius, height) points from the bottom up, turned about `up`, where angle 0 lies along `across`.
struct ShapePlan {
    bool turned = false;
    Vec3 across{1, 0, 0}, up{0, 1, 0};
    std::vector<Vec2> outline;
    std::vector<bool> curved;  ///< for each edge of a slab's outline, from its corner of the same number
    float from = 0, to = 0;

    Vec3 Deep() const { return glm::cross(across, up); }
};
ShapePlan PlanOf(const BlockShape& shape, float size);
/// Corners of a full round; a quarter round has a quarter of them.
constexpr int kRoundSides = 32;
/// The faces of a block of this shape and size, around its centre.
std::vector<SolidFace> FacesOf(const BlockShape& shape, float size);
/// The corners of all the block's faces, around its centre: the convex piece that it collides as.
std::vector<Vec3> CornersOf(const Block& block);
/// How far a point lies from the block's solid; 0 inside.
float Distance(Vec3 point, const Block& block);

/// Where a line along `normal` through `point` leaves the block, as the distance along `normal` from the origin,
/// and whether a plate facing `normal` can lie there: on a flat face that faces the same way, or on a round whose
/// face there turns from that way by no more than about 25 degrees. Points within `seam` of the block's outline count.
struct Exit {
    float height = 0;
    bool holds = false;
};
std::optional<Exit> ExitOf(const Block& block, Vec3 point, Vec3 normal, float seam);
/// Whether two convex solids share more than `touch` across, by a test of their separating axes.
bool RunInto(const std::vector<SolidFace>& a, const std::vector<SolidFace>& b, float touch);
/// A slab of a convex outline: the outline laid in the plane of `across` and `up`, reaching from `from` to `to`
/// along their cross product, all moved by `origin`. `curved` marks the outline's edges that belong to a round.
std::vector<SolidFace> Slab(const std::vector<Vec2>& outline, const std::vector<bool>& curved, Vec3 across, Vec3 up,
                            float from, float to, Vec3 origin = Vec3(0));
/// The block's faces where it stands in the model.
std::vector<SolidFace> PlacedFaces(const Block& block);

/// How far out along `normal` a plate lies: on the outermost block face under any of its holes, or below -1e8 when
/// no block lies under them. A hole on the seam between two blocks lies over both, not over neither. A round under a
/// hole may stand out further between the holes: the plate then rests on it where it stands out furthest. Throws
/// when the outermost face under the holes is a slope or the steep side of a round.
float RestingHeight(const std::vector<Block>& blocks, const Plate& plate, const std::vector<Vec2>& holes, Vec3 middle,
                    Vec3 normal);

/// How far a point lies from a convex polygon; 0 inside.
float PolygonDistance(Vec2 point, const Polygon& polygon);
/// The smallest convex polygon around the points, anticlockwise.
Polygon Hull(std::vector<Vec2> points);

}  // namespace LevelPlan
