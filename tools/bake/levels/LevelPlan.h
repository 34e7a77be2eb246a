#pragma once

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
};

struct Plate {
    std::string name, shape, material;
    std::vector<Polygon> pieces;
    std::vector<Screw> screws;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 euler{0};
};

struct Block {
    std::string name, material;
    Vec3 center{0};
    float size = 0;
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
/// The smallest convex polygon around the points, anticlockwise.
Polygon Hull(std::vector<Vec2> points);

}  // namespace LevelPlan
