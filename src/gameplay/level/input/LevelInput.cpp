/*
 * Turns touches into model rotation, pinch scaling, nail taps and the choice of a plate to break.
 * Every active frame handles rotation first; with two or more fingers it stops there. Otherwise it
 * runs either the break choice or the normal tap followed by the queue of deferred actions. A drag
 * leaves its last movement in lastTouchRotateDelta, which UpdateRotateLerp then uses up as
 * inertia. rotateFlag tells within a frame whether a drag or inertia has claimed it, and a frame
 * that nobody claims resets the drag state.
 */
#include "engine/animation/Particles.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/util/Utils.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelController.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr double kTapSeconds = 0.2;
/// Squared screen units that a finger may wander between press and release of a tap.
constexpr float kTapSlack = 20;
constexpr int kVibrateMillis = 30;
// Deferred actions get a turn on every third counted frame.
constexpr int kFramesPerAction = 3;
constexpr float kAutoRotateIdleSeconds = 2;
constexpr float kInertiaStop = 0.5f;
constexpr float kInertiaBrakeGrowth = 10;
constexpr float kEffectBackTowardsCamera = 10;
constexpr int kPlateLockedText = 24001;

bool OneTouch() { return Input::Touches().size() == 1; }

/// The break prop's shards take the colours of the plate that it smashed: each of its surfaces, and a shade of its
/// face, so that they read as pieces of it.
void TintShards(const Ref<Node>& effect, const ItemObj& plate) {
    constexpr float kShade = 0.82f;
    const Ref<Particles> shards = effect->Get<Particles>("Shards");
    if (!shards) return;
    std::vector<Color> colours;
    // Alpha is set to 1 last, so the shards are opaque whatever the material holds. Materials with
    // "bai" in their name add no darker shade.
    for (const std::shared_ptr<Material>& material : plate.oMats) {
        if (!material) continue;
        colours.push_back(material->color.WithAlpha(1));
        if (material->name.find("bai") == std::string::npos) colours.push_back((material->color * kShade).WithAlpha(1));
    }
    // With no usable material the shards keep the colours they have.
    if (!colours.empty()) shards->colors = std::move(colours);
}

}  // namespace

void LevelManager::OnUpdate() {
    if (isPause || isComplete) return;
    UpdateRotate();
    if (Input::Touches().size() >= 2) return;
    // While a plate is being chosen, nails cannot be tapped and the deferred actions wait.
    if (isBreakItem) return PickStep();
    TapStep();
    DeferredActionStep();
}

// Empty without a camera as well as when the ray meets nothing.
std::optional<Physics::Hit> LevelManager::RayAtPointer() const {
    if (!mainCamera) return std::nullopt;
    return Physics::Raycast(mainCamera->ScreenPointToRay(Input::PointerPosition()));
}

// A press marks what it hits and notes time and place; the release clears the marks and decides
// whether it was a tap. Only a tap on a nail in state None selects it.
void LevelManager::TapStep() {
    if (Input::PointerPressed()) {
        touchLastTime = Time::RealNow();
        if (const auto hit = RayAtPointer()) {
            if (const Ref<ItemObj> item = hit->node->Get<ItemObj>()) AddFocusItemMesh(item);
            const std::vector<int>& transparent = GlobalConfig::Transparent();
            const Ref<CubeObj> cube = hit->node->Get<CubeObj>();
            // The first entry is the lowest level in which cubes are marked; an empty list turns
            // this off.
            if (cube && !transparent.empty() && LevelController::instance().LevelId() >= transparent[0]) {
                AddFocusCubeMesh(cube);
            }
        }
        lastTouchPos = Input::PointerPosition();
    }
    if (!Input::PointerReleased()) return;
    // The marks go before the tap is judged, so they also end after a long press or a drag.
    removeFocusItemMesh();
    removeFocusCubeMesh();
    const Vec2 moved = Input::PointerPosition() - lastTouchPos;
    // The slack is a squared distance: a move of 4 by 1 gives 17 and is still a tap, 4 by 2 gives
    // 20 and is not.
    if (Time::RealNow() - touchLastTime > kTapSeconds || Utils::IsPointerOverSceneObject() ||
        glm::dot(moved, moved) >= kTapSlack) {
        return;
    }
    const auto hit = RayAtPointer();
    const Ref<NailObj> nail = hit ? hit->node->Get<NailObj>() : nullptr;
    if (!nail || nail->State() != NailObjState::None) return;
    SelectNail(nail, false, true);
    OrvaneSDK::instance().Vibrate(kVibrateMillis);
}

void LevelManager::PickStep() {
    // A press on the canvas does not renew the time, so the release is measured against an earlier
    // press.
    if (Input::PointerPressed() && !Utils::IsPointerOverSceneObject()) touchLastBreakTime = Time::RealNow();
    if (!Input::PointerReleased()) return;
    // A mark set by TapStep can still be on when the choice begins, and TapStep does not run now
    // to clear it.
    removeFocusItemMesh();
    if (Time::RealNow() - touchLastBreakTime > kTapSeconds || Utils::IsPointerOverSceneObject()) return;
    const auto hit = RayAtPointer();
    if (!hit) return;
    LogManager::Log("点击目标" + hit->node->name);
    Ref<ItemObj> item = hit->node->Get<ItemObj>();
    // A nail stands for the plate that it belongs to.
    if (const Ref<NailObj> nail = hit->node->Get<NailObj>(); !item && nail) item = nail->GetItemObj();
    if (!item) return;
    // Returning here leaves isBreakItem set, so the player can pick another plate.
    if (!item->isNailUnlock) return Toast(Localised(kPlateLockedText));
    item->BreakItem();
    isBreakItem = false;
    Bus().Publish(EventId_Game_SetBottomText, std::vector<Payload>{false, std::string()});
    Bus().Publish(EventId_Game_UsePropBreakItem);
    if (prop2Effect && mainCamera) {
        const Vec3 towards = Normalized(hit->point - mainCamera->node->Position());
        // Brings the effect 10 units from the hit point towards the camera, in front of the plate.
        prop2Effect->SetPosition(hit->point - kEffectBackTowardsCamera * towards);
        TintShards(prop2Effect, *item);
        // Switched off and on again so that an effect still active from an earlier use starts
        // afresh.
        prop2Effect->SetActive(false);
        prop2Effect->SetActive(true);
    }
}

void LevelManager::DeferredActionStep() {
    if (++frameNum < kFramesPerAction) return;
    // Reset even when nothing can run, so a queue held up by a moving nail is tried again three
    // frames later.
    frameNum = 0;
    if (frameActionQueue.empty() || IsNailMoving()) return;
    // Taken off the queue before it runs, so the action may itself change the queue.
    const Action action = std::move(frameActionQueue.front());
    frameActionQueue.pop_front();
    if (action) action();
}

bool LevelManager::IsAutoRotate() const {
    return LevelController::instance().LevelId() > 1 && Saved<PlayerSaveData>().openRorate;
}

void LevelManager::ResetRotate() {
    isTouchRotate = false;
    touchRotateDelta = lastTouchRotateDelta = Vec2(0);
    testRatio = 2;
    ItemObj::rotateDelta = 0;
    ItemObj::startRotate = false;
}

void LevelManager::ResetSlerpRotate() {
    lastTouchRotateDelta = Vec2(0);
    testRatio = 2;
}

// Turns the model by a pointer movement, scaled by the frame time: with k at 10, a movement of 20
// across in 0.02 seconds is 4 degrees. Without movement it returns before it touches the values
// shared with ItemObj.
void LevelManager::TurnModel(Vec2 movement, bool onWorldRotation) {
    const float k = GlobalConfig::Rotate_Info.at(0), dt = Time::Delta();
    if (levelCfg && levelCfg->RotateOnlyYAxis == 1) {
        if (movement.x == 0) return;
        // Multiplied on the right, so the turn is about the model's own up axis. The free turn
        // below goes on the left, about the world's or the parent's axes.
        model->SetLocalRotation(model->LocalRotation() * AngleAxis(k * movement.x * -dt, kUp));
    } else {
        if (movement == Vec2(0)) return;
        const Quat turn = FromEuler({k * movement.y * dt, -k * movement.x * dt, 0});
        onWorldRotation ? model->SetRotation(turn * model->Rotation())
                        : model->SetLocalRotation(turn * model->LocalRotation());
    }
    ItemObj::rotateDelta = movement.x;
    ItemObj::startRotate = true;
}

void LevelManager::UpdateRotate() {
    if (IsAutoRotate()) {
        // Holding the pointer restarts the idle time; the model turns by itself after two seconds
        // without it.
        autoRotateTimer = Input::PointerHeld() ? 0 : autoRotateTimer + Time::Delta();
        if (autoRotateTimer >= kAutoRotateIdleSeconds) {
            const Vec3 turn = kUp * Time::Delta() * autoRotateSpeed;
            if (levelCfg && levelCfg->RotateOnlyYAxis == 1) {
                model->SetLocalRotation(model->LocalRotation() * FromEuler(turn));
            } else {
                model->SetRotation(FromEuler(turn) * model->Rotation());
            }
        }
    }
    rotateFlag = false;
    if (GlobalConfig::IsRotate) {
        const bool moved = OneTouch() && Input::Touches()[0].phase == TouchPhase::Moved;
        // The first frame of a drag only records the position, so the model does not jump to the
        // finger.
        if (OneTouch() && !isTouchRotate) {
            if (!Utils::IsPointerOverSceneObject()) {
                touchLastPos = Input::Touches()[0].position;
                isTouchRotate = true;
                touchRotateDelta = lastTouchRotateDelta = Vec2(0);
                testRatio = 2;
                rotateFlag = true;
            }
        } else if (moved && isTouchRotate) {
            const Vec2 at = Input::Touches()[0].position;
            touchRotateDelta = at - touchLastPos;
            touchLastPos = at;
            lastTouchRotateDelta = touchRotateDelta;
            testRatio = 2;
            TurnModel(touchRotateDelta, false);
            rotateFlag = true;
        }
    }
    // Comes after the drag, because inertia must not add to a frame in which the finger has set
    // rotateFlag.
    UpdateRotateLerp();
    // A finger that rests until the inertia is spent loses its drag, and the next frame begins a
    // new one from where it is.
    if (!rotateFlag) ResetRotate();

    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 2 && !isPlayScale) {
        const float distance = glm::distance(touches[0].position, touches[1].position);
        // The first frame of a pinch has no earlier distance to compare with, so it only stores
        // one.
        if (isTouchScale) FullModelScale((distance - lastTouchScaleDis) * scaleSpeed * Time::Delta());
        lastTouchScaleDis = distance;
        isTouchScale = true;
    } else {
        lastTouchScaleDis = 0;
        isTouchScale = false;
    }
}

void LevelManager::UpdateRotateLerp() {
    if (Input::PointerPressed()) {
        // A new press stops the model's inertia at once.
        lastTouchRotateDelta = Vec2(0);
        testRatio = 2;
    }
    Vec2& speed = lastTouchRotateDelta;
    if ((std::abs(speed.x) <= testMinRotateSpeed && std::abs(speed.y) <= testMinRotateSpeed) || rotateFlag) return;
    speed = glm::clamp(speed, Vec2(-testMaxRotateSpeed), Vec2(testMaxRotateSpeed));
    if (std::abs(speed.x) < kInertiaStop && std::abs(speed.y) < kInertiaStop) {
        speed = Vec2(0);
        rotateFlag = false;
        return;
    }
    TurnModel(speed, true);
    rotateFlag = true;
    // The brake grows from frame to frame: at 0.02 seconds a frame it takes off 0.04, then 0.24,
    // then 0.44.
    const float brake = Time::Delta() * testRatio;
    for (int axis = 0; axis < 2; ++axis) {
        const float slowed = std::abs(speed[axis]) - brake;
        // Each axis slows towards zero and stops there, without changing direction.
        speed[axis] = slowed <= 0 ? 0 : std::copysign(slowed, speed[axis]);
    }
    testRatio += kInertiaBrakeGrowth;
}

void LevelManager::FullModelScale(float scaleDelta) {
    if (!levelObj) return;
    // A modelScale of 1 with a step of 0.3 allows 0.7 to 1.3. A negative step would swap the
    // limits, which std::clamp does not permit, hence the check.
    const float lower = modelScale * (1 - modelScaleStep), upper = modelScale * (1 + modelScaleStep);
    if (lower > upper) return;
    levelObj->SetLocalScale(std::clamp(levelObj->LocalScale().x + scaleDelta, lower, upper));
}

// True only until UpdateRotate takes the finger up as a drag.
bool LevelManager::IsTouchDown() const { return OneTouch() && !isTouchRotate; }

bool LevelManager::IsTouchMove() const { return OneTouch() && Input::Touches()[0].phase == TouchPhase::Moved; }

// Zero also stands for no finger or several, so check the touch first.
Vec2 LevelManager::GetTouchPosition() const { return OneTouch() ? Input::Touches()[0].position : Vec2(0); }
