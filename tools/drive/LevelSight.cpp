#include "drive/LevelSight.h"

#include <array>

#include "engine/canvas/Canvas.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"

namespace {

/// The look round the model: a circle of drags across as it stands, then circles tilted towards its top and its bottom,
/// a tilt at a time, and back. A drag of one unit turns the model by about 0.13 degrees: 30 and 40 degrees here.
constexpr int kTurnsInACircle = 12;
constexpr float kAcross = 225, kTilt = 300;
constexpr std::array kCircleTilts = {0, -1, -2, 1, 2};

std::vector<Vec2> LookRound() {
    std::vector<Vec2> moves;
    int tilt = 0;
    const auto tiltTo = [&](int to) {
        for (; tilt != to; tilt += to > tilt ? 1 : -1) moves.emplace_back(0, to > tilt ? kTilt : -kTilt);
    };
    for (const int circle : kCircleTilts) {
        tiltTo(circle);
        moves.insert(moves.end(), kTurnsInACircle, Vec2(kAcross, 0));
    }
    tiltTo(0);
    return moves;
}

constexpr double kSettleSeconds = 0.1;
/// A screw's head is this wide in world units at scale 1; a finger aims this far out from its middle at most.
constexpr float kHeadRadius = 0.45f, kTapInside = 0.6f;

}  // namespace

LevelManager& LevelSight::Level() {
    if (!LevelManager::instance) throw std::runtime_error("no level is loaded");
    return *LevelManager::instance;
}

Vec2 LevelSight::HeadOnScreen(const NailObj& nail) {
    const Ref<Node> head = nail.meshRenderer ? nail.meshRenderer->node : nail.node;
    return Vec2(Level().mainCamera->WorldToScreen(head->Position()));
}

std::optional<Vec2> LevelSight::WhereToTap(const Ref<NailObj>& nail) {
    const Vec2 middle = HeadOnScreen(*nail);
    const Ref<Node> head = nail->meshRenderer ? nail->meshRenderer->node : nail->node;
    const Vec3 rim = head->Position() + Vec3(kHeadRadius * nail->node->WorldScale().x, 0, 0);
    const float radius = kTapInside * glm::distance(middle, Vec2(Level().mainCamera->WorldToScreen(rim)));
    for (const Vec2 offset : {Vec2(0, 0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const Vec2 at = middle + offset * radius;
        if (at.x < 0 || at.y < 0 || at.x > Screen::Width() || at.y > Screen::Height()) continue;
        // A head behind a button or a bar shows, but a finger there presses the button.
        if (Canvas::Hit(at).target) continue;
        const auto hit = Physics::Raycast(Level().mainCamera->ScreenPointToRay(at));
        if (hit && hit->node == nail->node) return at;
    }
    return std::nullopt;
}

const std::vector<Vec2>& Look() {
    static const std::vector<Vec2> look = LookRound();
    return look;
}

int LevelSight::TurnsInALook() { return static_cast<int>(Look().size()); }

void LevelSight::Turn(Driver& driver, int turn) {
    const Vec2 move = Look()[static_cast<size_t>(std::abs(turn) % TurnsInALook())];
    const Vec2 centre = Screen::Size() * Vec2(0.5f, 0.45f);
    driver.Drag(centre - move * 0.5f, centre + move * 0.5f);
    driver.Wait(kSettleSeconds);
}
