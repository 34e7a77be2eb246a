#include "drive/LevelSight.h"

#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"

namespace {

/// The look round the model: a circle of drags across, then the same circle tilted down to see the top, and tilted up
/// to see the bottom. A drag of one unit turns the model by about 0.13 degrees.
constexpr int kTurnsInACircle = 12, kCircles = 3;
constexpr float kAcross = 225, kTilt = 300;
constexpr double kSettleSeconds = 0.1;

}  // namespace

LevelManager& LevelSight::Level() {
    if (!LevelManager::instance) throw std::runtime_error("no level is loaded");
    return *LevelManager::instance;
}

Vec2 LevelSight::HeadOnScreen(const NailObj& nail) {
    const Ref<Node> head = nail.meshRenderer ? nail.meshRenderer->node : nail.node;
    return Vec2(Level().mainCamera->WorldToScreen(head->Position()));
}

bool LevelSight::CanHit(const Ref<NailObj>& nail) {
    const Vec2 at = HeadOnScreen(*nail);
    if (at.x < 0 || at.y < 0 || at.x > Screen::Width() || at.y > Screen::Height()) return false;
    const auto hit = Physics::Raycast(Level().mainCamera->ScreenPointToRay(at));
    return hit && hit->node == nail->node;
}

bool LevelSight::Turn(Driver& driver, int turn) {
    constexpr int kTurnsInALook = kCircles * (kTurnsInACircle + 1);
    if (turn < 0 || turn >= kTurnsInALook) return false;
    const int circle = turn / (kTurnsInACircle + 1), step = turn % (kTurnsInACircle + 1);
    // The first circle starts where the model stands; each later one begins with a tilt, down and then back past it.
    Vec2 move(kAcross, 0);
    if (step == kTurnsInACircle) move = Vec2(0, circle == 0 ? -kTilt : 2 * kTilt);
    if (step == kTurnsInACircle && circle == kCircles - 1) move = Vec2(0, -kTilt);
    const Vec2 centre = Screen::Size() * Vec2(0.5f, 0.4f);
    driver.Drag(centre - move * 0.5f, centre + move * 0.5f);
    driver.Wait(kSettleSeconds);
    return true;
}
