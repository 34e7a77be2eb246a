// The three steps of level 1: tap, turn and zoom.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/rules/LevelManager.h"
#include "ingame/tutorial/GuideSteps.h"
#include "ingame/tutorial/UIGuidePage.h"

namespace {

/// The screw that the first step points at, below the level manager's node.
constexpr const char* kFirstScrew = "Model/Level_1(Clone)/Stripe/Hole3/Screw";
// Text numbers that Hint passes to Localised, one for each step of the level.
constexpr int kTapHint = 5, kTurnHint = 6, kZoomHint = 50;
/// Real seconds before a held pointer counts as turning, so that the tap that ended the first step does not.
constexpr double kTurnSettle = 0.2;
// A stored position this close to (0, 0) counts as not recorded yet, so Update takes the next held
// position as its starting point.
constexpr float kSameSpot = 1e-4f;

// The payload is a show flag followed by the text. HintOff sends the same two entries, so a
// listener can read both cases alike.
void Hint(int text) { Bus().Publish(EventId_Game_SetBottomText, std::vector<Payload>{true, Localised(text)}); }
void HintOff() { Bus().Publish(EventId_Game_SetBottomText, std::vector<Payload>{false, std::string()}); }

}  // namespace

void GuideCommondStep1::Init() {
    Bus().Register(EventId_Game_SelectNail, this, [this] { IsFinish = true; });
    const Ref<LevelManager>& level = LevelManager::instance;
    // Without a level or this screw no finger is shown, but the step still runs and ends on the
    // select event.
    const Ref<Node> screw = level ? level->node->Find(kFirstScrew) : nullptr;
    if (screw && page) page->SetFingerFollow3D(screw, false);
    // This flag is global and outlives the step, so Destroy has to set it back or the model would
    // stay locked.
    GlobalConfig::IsRotate = false;
    Hint(kTapHint);
}

void GuideCommondStep1::Destroy() {
    GuideCommand::Destroy();
    GlobalConfig::IsRotate = true;
    HintOff();
}

void GuideCommondStep2::Init() {
    startTime = Time::RealNow();
    lastPos = Vec2(0);
    if (page) page->ActiveFingerRotate(true);
    Hint(kTurnHint);
}

void GuideCommondStep2::Update(float /*deltaTime*/) {
    if (!Input::PointerHeld() || Time::RealNow() - startTime <= kTurnSettle) return;
    const Vec2 at = Input::PointerPosition();
    // The first held frame past the delay only records where the pointer is. Held at (200, 300)
    // and then at (201, 300), the distance is 1 and the step ends.
    if (glm::distance(lastPos, Vec2(0)) < kSameSpot) {
        lastPos = at;
    } else if (glm::distance(at, lastPos) > 0) {
        IsFinish = true;
    }
}

void GuideCommondStep2::Destroy() {
    GuideCommand::Destroy();
    HintOff();
}

void GuideCommondStep3::Init() {
    lastDistance.reset();
    if (page) page->ActiveFingerScale(true);
    Hint(kZoomHint);
}

void GuideCommondStep3::Update(float /*deltaTime*/) {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) return;
    const float distance = glm::distance(touches[0].position, touches[1].position);
    // A change needs an earlier two-finger frame to compare with: 300 alone only records, 300
    // again changes nothing, and 310 ends the step.
    if (lastDistance && *lastDistance != distance) IsFinish = true;
    lastDistance = distance;
}

void GuideCommondStep3::Destroy() {
    GuideCommand::Destroy();
    HintOff();
}
