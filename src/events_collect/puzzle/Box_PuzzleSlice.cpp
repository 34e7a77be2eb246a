/*
 * Runs the piece's flight as a coroutine: CollectAnim awaits a leg to the middle and a leg to the
 * counter, then publishes the event and destroys the node. The legs wait by the clock, not on
 * their tweens, so each wait has to cover the seconds given to its tween.
 */
#include "events_collect/puzzle/Box_PuzzleSlice.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(Box_PuzzleSlice);

namespace {

/// The piece rests in the middle for this long after it arrives, in seconds.
constexpr float kHoldInMiddle = 0.3f;
constexpr float kCounterLegShare = 1.0f / 3;

Ref<Camera> MainCamera() { return GameManager::instance ? GameManager::instance->mainCamera : nullptr; }

/// The game page's puzzle counter, while that page is loaded.
Ref<Node> PuzzleTitle() {
    const Ref<UIBase> page = Pages().GetUI(UIConfig::UIGamePage);
    return page ? page->node->FindByName("PuzzleTitle") : nullptr;
}

}  // namespace

void Box_PuzzleSlice::PlayCollectAnim() { Run(CollectAnim()); }

Task Box_PuzzleSlice::CollectAnim() {
    if (MainCamera()) co_await MoveObjectToCenter();
    // Looked up again, since the camera or the page may have gone during the first leg. A skipped
    // leg still leads to the event, so listeners aren't left waiting.
    if (MainCamera() && PuzzleTitle()) co_await MoveObjectToPuzzleTitle();
    Bus().Publish(EventID_Collect_Puzzle_Cube);
    node->Destroy();
}

Task Box_PuzzleSlice::MoveObjectToCenter() {
    // Off the block, which shrinks away meanwhile.
    node->SetParent(nullptr, true);
    const Vec2 middle = Screen::Size() * 0.5f;
    // Needs the main camera, which CollectAnim checks just before.
    targetPosition = MainCamera()->ScreenToWorld(Vec3(middle, distanceFromCamera));
    LogManager::Log(fmt::format("目标位置: ({}, {}, {})", targetPosition.x, targetPosition.y, targetPosition.z));
    Tweens::Move(node, targetPosition, duration).SetEase(Ease::InOutQuad);
    // With the default duration, 0.6 + 0.3 = 0.9 seconds.
    co_await Seconds(duration + kHoldInMiddle);
}

Task Box_PuzzleSlice::MoveObjectToPuzzleTitle() {
    node->SetParent(nullptr, true);
    const Vec2 counter = Canvas::ToScreen(PuzzleTitle()->Position());
    // Uses the same depth as the first leg, so the shrinking comes from the scale tween.
    targetPosition = MainCamera()->ScreenToWorld(Vec3(counter, distanceFromCamera));
    LogManager::Log(fmt::format("目标位置: ({}, {}, {})", targetPosition.x, targetPosition.y, targetPosition.z));
    const float seconds = duration * kCounterLegShare;
    Tweens::Move(node, targetPosition, seconds).SetEase(Ease::InOutQuad);
    Tweens::Scale(node, 0, seconds).SetEase(Ease::InOutQuad);
    co_await Seconds(seconds);
}
