// Where a plate comes to rest on the model: on the outermost face under its holes, or against a round's crest.
#include <fmt/format.h>

#include "bake/levels/LevelPlan.h"

namespace LevelPlan {
namespace {

/// A hole this near a block's outline still lies over it.
constexpr float kSeam = 0.01f;
/// Faces closer than this in height are one level.
constexpr float kLevel = 1e-3f;
/// A plate finds where a round under it stands out furthest by trying points this far apart.
constexpr float kCrestStep = 0.05f;

bool HasRounds(const Block& block) {
    return std::ranges::any_of(block.faces, [](const SolidFace& face) { return face.curved; });
}

}  // namespace

float RestingHeight(const std::vector<Block>& blocks, const Plate& plate, const std::vector<Vec2>& holes, Vec3 middle,
                    Vec3 normal) {
    float base = -1e9f;
    std::string slope;
    std::vector<const Block*> rounds;
    for (size_t i = 0; i < holes.size(); ++i) {
        const Vec3 point = middle + plate.rotation * Vec3(holes[i], 0);
        for (const Block& block : blocks) {
            const std::optional<Exit> exit = ExitOf(block, point, normal, kSeam);
            if (!exit) continue;
            if (HasRounds(block) && std::ranges::count(rounds, &block) == 0) rounds.push_back(&block);
            if (exit->height < base - kLevel) continue;
            // Where a flat face and a slope meet at one height, as a cube beside a wedge's ridge, the hole sits flat.
            if (exit->height > base + kLevel || exit->holds) {
                slope = exit->holds ? ""
                                    : fmt::format("Hole{} of {} lies over the slope or round of {}", i + 1, plate.name,
                                                  block.name);
            }
            base = std::max(base, exit->height);
        }
    }
    if (!slope.empty()) throw std::runtime_error(slope + ": plates lie on flat faces and on the middles of rounds");
    for (const Polygon& piece : plate.pieces) {
        Vec2 low(1e9f), high(-1e9f);
        for (const Vec2 corner : piece) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        // On a lattice through the plate's middle, so that a crest along a middle line is met exactly.
        low = glm::ceil(low / kCrestStep) * kCrestStep;
        for (float x = low.x; x <= high.x; x += kCrestStep) {
            for (float y = low.y; y <= high.y; y += kCrestStep) {
                if (PolygonDistance({x, y}, piece) > 0) continue;
                for (const Block* block : rounds) {
                    const std::optional<Exit> exit = ExitOf(*block, middle + plate.rotation * Vec3(x, y, 0), normal, 0);
                    if (exit) base = std::max(base, exit->height);
                }
            }
        }
    }
    return base;
}

}  // namespace LevelPlan
