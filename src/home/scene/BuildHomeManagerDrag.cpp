// Turning the shown house by hand, which the home screen does not offer at present.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/settings/GlobalConfig.h"
#include "home/scene/BuildHomeManager.h"

namespace {

/// How far the house may be turned from facing the camera, degrees about its vertical axis.
constexpr float kLeftmostDegrees = -10, kRightmostDegrees = 20;

}  // namespace

void BuildHomeManager::HandleEditorRotation() {
    if (!Input::PointerHeld() || Input::Touches().empty()) return;
    TurnByDrag(Input::Touches().front().delta.x);
}

void BuildHomeManager::HandleMobileRotationAndScale() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 1 || touches.front().phase != TouchPhase::Moved) return;
    TurnByDrag(touches.front().delta.x);
}

void BuildHomeManager::TurnByDrag(float dragX) {
    if (GlobalConfig::IsRotate) RotateWithClamp(GlobalConfig::Rotate_Info.at(0) * dragX * -Time::Delta());
}

void BuildHomeManager::RotateWithClamp(float rotationAmount) {
    if (!Current) return;
    const Vec3 euler = Current->LocalEuler();
    const float turned = std::remainder(euler.y + rotationAmount, 360.0f);
    Current->SetLocalEuler({euler.x, std::clamp(turned, kLeftmostDegrees, kRightmostDegrees), euler.z});
}
