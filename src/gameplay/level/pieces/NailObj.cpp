/*
 * Runs a screw from set-up to its landing in a box or bar. OnCreate finds its parts and decides
 * whether it may be pulled, and Init colours it and pins the blocks it touches. Ice and switch
 * updates then change that permission, while RaySphere separately answers whether something lies
 * over the screw. PlayMove takes it out and keeps LevelManager::NailMovingNum, a count shared by
 * all screws, in step with its own flying flag.
 */
#include "gameplay/level/pieces/NailObj.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"

REGISTER_COMPONENT(NailObj);

namespace {

constexpr float kBumpDistance = 0.04f;
constexpr float kPinRadius = 0.1f;
constexpr float kPullOutDistance = 2;
constexpr float kSpinSeconds = 0.7f;
/// The flight: out of the plate, then into place.
constexpr float kPullSeconds = 0.3f, kSettleSeconds = 0.2f;
/// Degrees that the head tips back towards its box as it comes out, so that the thread shows.
constexpr float kTipBack = 60;
const Vec3 kInBoxEuler{0, 180, 0};

// Ids from 9000 to 9999 use one mesh, while 1000 to 1999, 8000 to 8999 and 10000 upwards use
// another. So 9500 gives KT_Dingzi02, 10000 gives KT_Dingzi01, and 2500 falls through to dingzi.
// Each name returned must have an entry in NailMeshPosScaleDic.
std::string MeshKeyFor(int realId) {
    if (realId >= 9000 && realId <= 9999) return "KT_Dingzi02";
    if ((realId >= 1000 && realId <= 1999) || (realId >= 8000 && realId <= 8999) || realId >= 10000) {
        return "KT_Dingzi01";
    }
    return "dingzi";
}

}  // namespace

const std::map<std::string, NailMeshPosScale> NailObj::NailMeshPosScaleDic{
    {"dingzi", {{0, 0, 0.5f}, {1, 1, 1}}},
    {"KT_Dingzi01", {{0, 0, 0.4f}, {0.6f, 0.6f, 1}}},
    {"KT_Dingzi02", {{0, 0, 0.4f}, {0.45f, 0.45f, 1}}},
};

// Needs the screw to hang already under its holder and plate: the plate's name is taken from the
// grandparent here, and IsBlocked uses it later. The mesh's rest position is also saved here, for
// the bump to return to.
void NailObj::OnCreate() {
    rig = node->GetOrAdd<RigidBody>();
    rig->isKinematic = true;
    meshRenderer = node->Get<MeshRenderer>("Mesh");
    meshRenderer2 = node->Get<MeshRenderer>("Mesh2");
    if (!nailAnim) nailAnim = node->GetInChildren<Animator>(true);
    const Ref<Node> holder = node->Parent();
    parentName = holder && holder->Parent() ? holder->Parent()->name : std::string();
    if (meshRenderer) localPos = meshRenderer->node->LocalPosition();
    switch (nailType) {
        case NailType::Normal: valid = true; break;
        case NailType::Ice: valid = NailValidTimes <= 0; break;
        case NailType::Switch:
            // Random is settled once, here, so later code meets only Open or Close.
            if (switchState == SwitchState::Random) {
                switchState = Random::Value() > 0.5f ? SwitchState::Open : SwitchState::Close;
            }
            valid = switchState == SwitchState::Open;
            break;
    }
}

void NailObj::OnDisable() { StopFlight(); }

// Stops the bump, the spin and the flight together. The exchange gives back the moving count at
// most once per flight, so calling this on a landed or idle screw changes nothing in the count.
void NailObj::StopFlight() {
    if (meshRenderer) Tweens::Kill(meshRenderer->node);
    Tweens::Kill(node);
    seqRay.Kill();
    seqMove.Kill();
    seqRay = {};
    seqMove = {};
    if (std::exchange(flying, false)) --LevelManager::NailMovingNum;
}

void NailObj::Init(MatchColorType colorType) {
    ColorType = colorType;
    const auto [first, second] = GameManager::GetNailColors(colorType);
    if (meshRenderer) {
        // The first material takes the main colour and the others the second one. The lower bound
        // of 1 sets the first colour even when the material list is empty. The outline mesh gets
        // the same colours, so swapping meshes does not change the screw's colour.
        for (size_t slot = 0; slot < std::max<size_t>(meshRenderer->materials.size(), 1); ++slot) {
            const Color colour = slot == 0 ? first : second;
            meshRenderer->Overrides(slot).SetColor("_Color", colour);
            if (meshRenderer2) meshRenderer2->Overrides(slot).SetColor("_Color", colour);
        }
        meshRenderer->node->SetActive(true);
    }
    if (meshRenderer2) meshRenderer2->node->SetActive(false);
    // The test uses the screw's present position, so the screw must be in place before Init. Every
    // block within the small radius is registered, not just the nearest.
    for (const Ref<Node>& touched : Physics::OverlapSphere(node->Position(), kPinRadius, Layers::MaskOf("CubeObj"))) {
        if (const Ref<CubeObj> cube = touched->Get<CubeObj>()) CubeObj::AddDic(cube, this);
    }
    CheckAnim();
}

// The clip follows the hits left after a hit: 2 gives anim_ice1, 1 gives anim_ice2 and 0 gives
// anim_ice3. At 3, the untouched state, there is no clip and PlayAnim does nothing.
std::string NailObj::GetCurAnim() const {
    if (nailType == NailType::Ice) {
        if (NailValidTimes < 0) return {};
        static const std::array<const char*, 3> kIceStages{"anim_ice3", "anim_ice2", "anim_ice1"};
        return NailValidTimes <= 2 ? kIceStages[static_cast<size_t>(NailValidTimes)] : std::string();
    }
    return switchState == SwitchState::Open ? "anim_switch1" : "anim_switch2";
}

void NailObj::PlayAnim() {
    const std::string clip = GetCurAnim();
    if (nailAnim && nailAnim->node->IsActiveInHierarchy() && !clip.empty() && nailAnim->HasClip(clip)) {
        nailAnim->Play(clip);
    }
}

void NailObj::CheckAnim() {
    if (nailType == NailType::Switch && switchState == SwitchState::Open) PlayAnim();
}

// The count drops before the clip is chosen. From 3, the first two hits leave the screw locked and
// the third brings it to 0 and frees it; at 0 further calls return early.
void NailObj::UpdateIceNail() {
    if (NailValidTimes == 0) return;
    --NailValidTimes;
    PlayAnim();
    valid = NailValidTimes <= 0;
}

void NailObj::UpdateSwitch() {
    switchState = switchState == SwitchState::Open ? SwitchState::Close : SwitchState::Open;
    PlayAnim();
    valid = switchState == SwitchState::Open;
}

// The kind's own state is changed along with the flag, so the clip that is played agrees with it.
void NailObj::ForceValied() {
    if (nailType == NailType::Ice) {
        NailValidTimes = 0;
    } else {
        switchState = SwitchState::Open;
    }
    PlayAnim();
    valid = true;
}

bool NailObj::IsBlocked(bool log) {
    if (!rayPoint) return false;
    // A larger rayScale makes a smaller test sphere: a world scale of 0.3 with rayScale 3 gives a
    // radius of 0.1.
    const float radius = rayPoint->WorldScale().x / rayScale;
    for (const Ref<Node>& touched : Physics::OverlapSphere(rayPoint->Position(), radius, Layers::MaskOf("CubeObj"))) {
        // The screw sits in its own plate, which would otherwise always count as blocking it.
        if (touched->name == parentName) continue;
        if (log) LogManager::Log("检测到：" + touched->name);
        return true;
    }
    return false;
}

bool NailObj::RaySphere(bool playMove) {
    const bool blocked = IsBlocked(playMove);
    if (!blocked || !playMove || !meshRenderer) return blocked;
    const Ref<Node> mesh = meshRenderer->node;
    // The mesh goes back to its rest position first, so repeated presses during a bump do not add
    // up to a drift.
    Tweens::Kill(mesh);
    mesh->SetLocalPosition(localPos);
    // The sequence is built once and kept, then restarted for later bumps until StopFlight drops
    // it.
    if (seqRay.IsActive()) {
        seqRay.Restart();
    } else {
        seqRay = Tweens::Sequence(this)
                     .Append(Tweens::LocalMove(mesh, localPos + Vec3(0, 0, kBumpDistance), 0.1f))
                     .Append(Tweens::LocalMove(mesh, localPos, 0.2f))
                     .Keep();
    }
    return true;
}

// Climbs two levels, from screw to holder to plate. PlayMove changes the parent, so ask for the
// plate before the flight starts.
Ref<ItemObj> NailObj::GetItemObj() const {
    const Ref<Node> holder = node->Parent();
    return holder && holder->Parent() ? holder->Parent()->Get<ItemObj>() : nullptr;
}

void NailObj::SetOutlineActive(bool active) {
    if (!meshRenderer || !meshRenderer2) return;
    meshRenderer2->node->SetActive(active);
    meshRenderer->node->SetActive(!active);
}

void NailObj::PlayMove(const Ref<Node>& parent, Action callback) {
    // An earlier flight is ended first, which returns its share of the moving count before this
    // one adds its own.
    StopFlight();
    // A shank sunk in a block is not drawn while the screw is seated.
    if (meshRenderer) meshRenderer->hiddenParts.clear();
    ++LevelManager::NailMovingNum;
    flying = true;
    // Reparenting comes before the tweens because the landing pose is local to the new parent,
    // while the pull-out is given in world space.
    node->SetParent(parent, true);
    Tweens::Kill(node);
    if (nailAnim) nailAnim->node->SetActive(false);

    const int realId = LevelController::instance().GetRealid();
    LogManager::Log("realId" + std::to_string(realId));
    const std::string key = MeshKeyFor(realId);
    NailMeshPosScale target;
    if (const auto found = NailMeshPosScaleDic.find(key); found != NailMeshPosScaleDic.end()) {
        target = found->second;
    } else {
        LogManager::LogError("Mesh name '" + key + "' not found in NailMeshPosScaleDic. Using default values.");
    }

    // The tilt is multiplied on the left, so it turns about the world's right axis and not the
    // screw's own.
    const Vec3 tipped = ToEuler(AngleAxis(kTipBack, kRight) * node->Rotation());
    const Ref<NailObj> self = this;
    const auto intoPlace = [self, target] {
        if (!self) return;
        Tweens::LocalMove(self->node, target.targetPosition, kSettleSeconds);
        Tweens::Scale(self->node, target.targetScale, kSettleSeconds);
        Tweens::LocalRotate(self->node, kInBoxEuler, kSettleSeconds);
    };
    // Sets the exact pose again, so the landing does not depend on the last step of the settling
    // tweens. The moving count is lowered before the callback, which therefore sees this screw as
    // landed.
    const auto landed = [self, target, callback = std::move(callback)] {
        if (!self) return;
        self->node->SetLocalPosition(target.targetPosition);
        self->node->SetLocalEuler(kInBoxEuler);
        self->node->SetLocalScale(target.targetScale);
        if (std::exchange(self->flying, false)) --LevelManager::NailMovingNum;
        if (callback) callback();
    };
    // The pull and tilt share the first 0.3 s. The settling tweens start on their own from the
    // callback, so the 0.2 s interval holds the sequence open for them and landing comes at about
    // 0.5 s.
    seqMove = Tweens::Sequence(this)
                  .Append(Tweens::Move(node, node->Position() + kPullOutDistance * node->Forward(), kPullSeconds))
                  .Join(Tweens::Rotate(node, tipped, kPullSeconds))
                  .AppendCallback(intoPlace)
                  .AppendInterval(kSettleSeconds)
                  .OnComplete(landed);
    PlayRotate();
}

// Turns the mesh child while the flight moves the node itself, so the two do not fight. The 0.7 s
// spin outlasts the 0.5 s flight and ends after landing.
void NailObj::PlayRotate() {
    if (!meshRenderer) return;
    Tweens::Kill(meshRenderer->node);
    Tweens::LocalRotate(meshRenderer->node, {0, 0, 360}, kSpinSeconds, RotateMode::AddLocal);
}
