#include "drive/LevelSight.h"

#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"

namespace {

/// Drags that turn the model between two looks: a tenth of the screen, then a wider sweep upwards.
constexpr int kTurnsAround = 20, kTurnsUp = 6;
constexpr float kTurnStep = 75;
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
    if (turn >= kTurnsAround + kTurnsUp) return false;
    const Vec2 centre = Screen::Size() * Vec2(0.5f, 0.4f);
    const Vec2 step = turn < kTurnsAround ? Vec2(kTurnStep, 0) : Vec2(0, kTurnStep);
    driver.Drag(centre - step * 0.5f, centre + step * 0.5f);
    driver.Wait(kSettleSeconds);
    return true;
}
