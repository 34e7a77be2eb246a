// What the bake refuses in a level: what would leave a box short, a piece loose or a player stuck.
#include <fmt/format.h>

#include <clipper.hpp>
#include <set>

#include "bake/levels/LevelPlan.h"

namespace LevelPlan {
namespace {

/// Ice takes this many pulls from its own plate to thaw.
constexpr int kIceHits = 3;
/// Pieces may touch: they overlap only when they share more than this, in world units and square units.
constexpr float kTouch = 0.02f, kTouchArea = 0.02f;
constexpr float kGrid = 10000;

std::runtime_error Refusal(const Level& level, const std::string& what) {
    return std::runtime_error(level.Title() + ": " + what);
}

std::string NameOf(const Plate& plate, const Screw& screw) { return plate.name + "/" + screw.hole; }

void CheckNames(const Level& level) {
    std::set<std::string> names;
    for (const Block& block : level.blocks) names.insert(block.name);
    for (const Plate& plate : level.plates) {
        if (!names.insert(plate.name).second) throw Refusal(level, fmt::format("two pieces are named {}", plate.name));
    }
}

void CheckBoxes(const Level& level) {
    const auto colours = static_cast<int>(level.palette.size());
    for (const int box : level.boxes) {
        if (box < 1 || box > colours) throw Refusal(level, fmt::format("a box has colour {} of {}", box, colours));
    }
    if (level.ScrewCount() != 3 * level.boxes.size()) {
        throw Refusal(
            level, fmt::format("{} screws are not three to each of {} boxes", level.ScrewCount(), level.boxes.size()));
    }
    if (level.random) return;
    for (int colour = 1; colour <= colours; ++colour) {
        size_t screws = 0;
        for (const Plate& plate : level.plates) {
            for (const Screw& screw : plate.screws) {
                if (screw.colour < 1 || screw.colour > colours) {
                    throw Refusal(level, fmt::format("{} has no colour of the palette", NameOf(plate, screw)));
                }
                screws += screw.colour == colour ? 1 : 0;
            }
        }
        const auto boxes = static_cast<size_t>(std::ranges::count(level.boxes, colour));
        if (screws != 3 * boxes) {
            throw Refusal(level, fmt::format("{} screws of colour {} are not three to each of its {} boxes", screws,
                                             colour, boxes));
        }
    }
}

void CheckPins(const Level& level) {
    std::vector<bool> pinned(level.blocks.size(), false);
    for (const Plate& plate : level.plates) {
        for (const Screw& screw : plate.screws) {
            for (const size_t block : screw.pins) pinned[block] = true;
        }
    }
    for (size_t b = 0; b < pinned.size(); ++b) {
        if (!pinned[b]) throw Refusal(level, fmt::format("no screw pins {}", level.blocks[b].name));
    }
}

void CheckIce(const Level& level) {
    for (const Plate& plate : level.plates) {
        for (const Screw& screw : plate.screws) {
            const auto others = static_cast<int>(plate.screws.size()) - 1;
            if (screw.kind == Kind::Ice && others < kIceHits) {
                throw Refusal(level, fmt::format("the ice screw {} has {} other screws on its plate to thaw it, not {}",
                                                 NameOf(plate, screw), others, kIceHits));
            }
        }
    }
}

/// A model that turns only about its upright axis never shows its underside.
void CheckUpright(const Level& level) {
    if (!level.settings.value("upright", false)) return;
    for (const Plate& plate : level.plates) {
        if ((plate.rotation * Vec3(0, 0, -1)).y < -0.5f) {
            throw Refusal(level, fmt::format("{} lies underneath a model that only turns upright", plate.name));
        }
    }
}

struct Bounds {
    Vec3 low{1e9f}, high{-1e9f};
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThan(low + kTouch, other.high)) && glm::all(glm::lessThan(other.low + kTouch, high));
    }
};

Bounds BoundsOf(const Plate& plate, const Polygon& piece) {
    Bounds bounds;
    for (const Vec2 point : piece) {
        for (const float z : {0.0f, -kThickness}) {
            const Vec3 world = plate.position + plate.rotation * Vec3(point, z);
            bounds.low = glm::min(bounds.low, world);
            bounds.high = glm::max(bounds.high, world);
        }
    }
    return bounds;
}

/// Whether a piece of a plate runs into a block of another shape than the cube, which its cell's box would overstate.
bool RunsInto(const Plate& plate, const Polygon& piece, const Block& block) {
    const std::vector<SolidFace> slab =
        Slab(piece, {}, plate.rotation * Vec3(1, 0, 0), plate.rotation * Vec3(0, 1, 0), -kThickness, 0, plate.position);
    return RunInto(slab, PlacedFaces(block), kTouch);
}

ClipperLib::Path PathOf(const Plate& plate, const Polygon& piece, const Plate& frame) {
    ClipperLib::Path path;
    for (const Vec2 point : piece) {
        const Vec3 local =
            glm::inverse(frame.rotation) * (plate.position + plate.rotation * Vec3(point, 0) - frame.position);
        path.emplace_back(std::lround(local.x * kGrid), std::lround(local.y * kGrid));
    }
    return path;
}

/// Two plates in one plane share area; in any other pose their pieces' boxes meet.
bool PlatesOverlap(const Plate& a, const Plate& b) {
    const Vec3 out = a.rotation * Vec3(0, 0, -1), otherOut = b.rotation * Vec3(0, 0, -1);
    if (glm::dot(out, otherOut) > 0.99f) {
        if (std::abs(glm::dot(a.position - b.position, out)) > kThickness - kTouch) return false;
        for (const Polygon& mine : a.pieces) {
            for (const Polygon& theirs : b.pieces) {
                ClipperLib::Clipper clipper;
                clipper.AddPath(PathOf(a, mine, a), ClipperLib::ptSubject, true);
                clipper.AddPath(PathOf(b, theirs, a), ClipperLib::ptClip, true);
                ClipperLib::Paths shared;
                clipper.Execute(ClipperLib::ctIntersection, shared, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
                double area = 0;
                for (const ClipperLib::Path& path : shared) area += std::abs(ClipperLib::Area(path));
                if (area / (kGrid * kGrid) > kTouchArea) return true;
            }
        }
        return false;
    }
    for (const Polygon& mine : a.pieces) {
        for (const Polygon& theirs : b.pieces) {
            if (BoundsOf(a, mine).Overlaps(BoundsOf(b, theirs))) return true;
        }
    }
    return false;
}

void CheckOverlaps(const Level& level) {
    for (size_t i = 0; i < level.plates.size(); ++i) {
        const Plate& plate = level.plates[i];
        for (const Block& block : level.blocks) {
            const Bounds box{block.center - block.size / 2, block.center + block.size / 2};
            for (const Polygon& piece : plate.pieces) {
                if (BoundsOf(plate, piece).Overlaps(box) && (block.shape.IsCube() || RunsInto(plate, piece, block))) {
                    throw Refusal(level, fmt::format("{} runs into {}", plate.name, block.name));
                }
            }
        }
        for (size_t j = i + 1; j < level.plates.size(); ++j) {
            if (PlatesOverlap(plate, level.plates[j])) {
                throw Refusal(level, fmt::format("{} and {} overlap", plate.name, level.plates[j].name));
            }
        }
    }
}

using Hole = std::pair<size_t, size_t>;  ///< a plate and one of its screws

/// A plate that hangs on this screw alone stays over what it covers: it has no other hole, or it is round and turns
/// about its middle.
bool HoldsInPlace(const Plate& plate, const Screw& screw) {
    constexpr float kMiddle = 0.05f;
    if (plate.screws.size() == 1) return true;
    const bool round = plate.shape.starts_with("disc") || plate.shape.starts_with("wheel");
    return round && glm::length(screw.local) < kMiddle;
}

/// The model as its screws come out: a plate covers until its last screw goes, a block stands while a screw pins it,
/// and ice thaws with each pull from its plate. Pulling only ever frees more.
class Board {
public:
    /// With `swinging`, a plate that hangs on one screw which lets it turn covers nothing more, as it may swing off.
    Board(const Level& level, bool swinging) : level_(level), swinging_(swinging) {
        for (const Plate& plate : level.plates) {
            left_.emplace_back(plate.screws.size(), true);
            hits_.emplace_back();
            for (const Screw& screw : plate.screws) hits_.back().push_back(screw.kind == Kind::Ice ? kIceHits : 0);
            remaining_ += plate.screws.size();
        }
        blockGone_.assign(level.blocks.size(), false);
        plateGone_.assign(level.plates.size(), false);
    }

    const Screw& ScrewOf(Hole hole) const { return level_.plates[hole.first].screws[hole.second]; }
    bool IsLeft(Hole hole) const { return left_[hole.first][hole.second]; }
    size_t Remaining() const { return remaining_; }

    std::vector<Hole> FreeScrews() const {
        std::vector<Hole> free;
        for (size_t p = 0; p < level_.plates.size(); ++p) {
            for (size_t s = 0; s < level_.plates[p].screws.size(); ++s) {
                if (Free({p, s})) free.emplace_back(p, s);
            }
        }
        return free;
    }

    void Pull(Hole hole) {
        const auto [p, s] = hole;
        if (!left_[p][s]) return;
        left_[p][s] = false;
        --remaining_;
        for (int& hits : hits_[p]) hits = std::max(hits - 1, 0);
        const auto still = static_cast<size_t>(std::ranges::count(left_[p], true));
        const auto last = std::ranges::find(left_[p], true);
        plateGone_[p] =
            still == 0 || (swinging_ && still == 1 &&
                           !HoldsInPlace(level_.plates[p], level_.plates[p].screws[last - left_[p].begin()]));
        for (size_t b = 0; b < level_.blocks.size(); ++b) blockGone_[b] = !Pinned(b);
    }

    /// The names of the screws still in the model.
    std::string Left() const {
        std::string names;
        for (size_t p = 0; p < level_.plates.size(); ++p) {
            for (size_t s = 0; s < level_.plates[p].screws.size(); ++s) {
                if (left_[p][s])
                    names += (names.empty() ? "" : ", ") + NameOf(level_.plates[p], level_.plates[p].screws[s]);
            }
        }
        return names;
    }

private:
    bool Free(Hole hole) const {
        const auto [p, s] = hole;
        const Screw& screw = ScrewOf(hole);
        if (!left_[p][s] || hits_[p][s] > 0) return false;
        if (std::ranges::any_of(screw.blocks, [&](size_t b) { return !blockGone_[b]; })) return false;
        return std::ranges::all_of(screw.covers, [&](size_t other) { return plateGone_[other]; });
    }

    bool Pinned(size_t block) const {
        for (size_t p = 0; p < level_.plates.size(); ++p) {
            for (size_t s = 0; s < level_.plates[p].screws.size(); ++s) {
                if (left_[p][s] && std::ranges::count(level_.plates[p].screws[s].pins, block)) return true;
            }
        }
        return false;
    }

    const Level& level_;
    bool swinging_;
    std::vector<std::vector<bool>> left_;
    std::vector<std::vector<int>> hits_;
    std::vector<bool> blockGone_, plateGone_;
    size_t remaining_ = 0;
};

/// Plays the level as a careful player would, who pulls a switch screw only while another screw could be pulled
/// to open it. Pulling only ever frees more, so if this order gets stuck, every order does.
void PlayOut(const Level& level) {
    Board board(level, false);
    while (board.Remaining() > 0) {
        std::vector<Hole> switches, others;
        for (const Hole hole : board.FreeScrews()) {
            (board.ScrewOf(hole).kind == Kind::Switch ? switches : others).push_back(hole);
        }
        if (switches.empty() && others.empty())
            throw Refusal(level, "these screws block each other in a ring: " + board.Left());
        if (others.empty())
            throw Refusal(level, "a careful player can be left with only shut switch screws: " + board.Left());
        board.Pull(others.front());
        if (!switches.empty()) board.Pull(switches.front());
    }
}

/// Only pulling another screw opens a shut switch screw, so one that may outlast every other screw can end the level
/// shut for good. Each switch is kept while everything else that can come out does, in whatever order, with plates
/// swinging off what they cover wherever they can: some other kind of screw must still be left under it.
void CheckSwitchesOutlasted(const Level& level) {
    for (size_t p = 0; p < level.plates.size(); ++p) {
        for (size_t s = 0; s < level.plates[p].screws.size(); ++s) {
            if (level.plates[p].screws[s].kind != Kind::Switch) continue;
            Board board(level, true);
            for (;;) {
                std::vector<Hole> free = board.FreeScrews();
                std::erase(free, Hole{p, s});
                if (free.empty()) break;
                for (const Hole hole : free) board.Pull(hole);
            }
            bool outlasted = false;
            for (size_t q = 0; q < level.plates.size(); ++q) {
                for (size_t t = 0; t < level.plates[q].screws.size(); ++t) {
                    outlasted |= board.IsLeft({q, t}) && level.plates[q].screws[t].kind != Kind::Switch;
                }
            }
            if (!outlasted) {
                throw Refusal(level, fmt::format("the switch screw {} can be left with only switch screws, shut for "
                                                 "good: lay it over screws that outlast it",
                                                 NameOf(level.plates[p], level.plates[p].screws[s])));
            }
        }
    }
}

}  // namespace

void Check(const Level& level) {
    CheckNames(level);
    CheckBoxes(level);
    CheckPins(level);
    CheckIce(level);
    CheckUpright(level);
    CheckOverlaps(level);
    PlayOut(level);
    CheckSwitchesOutlasted(level);
}

}  // namespace LevelPlan
