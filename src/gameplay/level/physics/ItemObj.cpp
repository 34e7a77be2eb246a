/*
 * Takes a plate from fixed, to swinging on its last screw, to broken off. nailObjs holds the
 * screws the plate was made with, nailObjList those still in it, and the count of the second
 * drives the state from None through Connect to Break. SelectNail is the way in when a screw is
 * pulled; CheckRemainNail then decides what follows, while BreakItem skips straight to the end.
 * Init must have run first, since it fills the lists that the rest works on.
 */
#include "gameplay/level/physics/ItemObj.h"

#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/util/Chance.h"
#include "gameplay/level/effects/LevelEffects.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/physics/Swirl.h"
#include "gameplay/level/pieces/NailObj.h"
#include "gameplay/level/rules/LevelManager.h"

REGISTER_COMPONENT(ItemObj);
REGISTER_COMPONENT(ItemAddForce);

namespace {

constexpr float kConnectRetrySeconds = 1;
constexpr float kRescaleThreshold = 0.01f;
constexpr float kBreakHideSeconds = 0.1f;

}  // namespace

void ItemObj::OnCreate() {
    nailObjs = node->GetAllInChildren<NailObj>(true);
    rig = node->GetOrAdd<RigidBody>();
    rig->isKinematic = true;
    meshRenderer = node->Get<MeshRenderer>();
    if (meshRenderer) oMats = meshRenderer->materials;
    // The plate starts with the closed mesh, and openMesh keeps the original until OpenHoles swaps
    // it back.
    if (meshRenderer && closedMesh) openMesh = std::exchange(meshRenderer->mesh, closedMesh);
    node->layer = Layers::Named("CubeObj");
}

void ItemObj::OnDisable() {
    Register(false);
    ClearTweener();
    connectRetry.Cancel();
}

void ItemObj::SetState(ItemObjState newState) {
    // Asked before the state changes, and only on special levels.
    if (newState == ItemObjState::Break && LevelManager::IsSpecialLev() && LevelManager::instance) {
        LevelManager::instance->DoFocus();
    }
    // Breaking a plate that is already broken raises no second dust.
    if (newState == ItemObjState::Break && state != ItemObjState::Break) LevelEffects::PlayDust(node->Position());
    state = newState;
}

// Starts from nailObjs each time, so a repeated call rebuilds the lists rather than adding to
// them.
void ItemObj::Init() {
    nailObjList = nailObjs;
    IceNail.clear();
    SwitchNails.clear();
    for (const Ref<NailObj>& nail : nailObjList) {
        if (nail->nailType == NailType::Ice) IceNail.push_back(nail);
        if (nail->nailType == NailType::Switch) SwitchNails.push_back(nail);
    }
    state = ItemObjState::None;
    isNailUnlock = true;
    Register(true);
}

// Draws num colours for the plate's screws. Each entry of colorIndexs is used once, in shuffled
// order, before any repeats: {1, 2} with num 3 gives both colours and then one of the two at
// random.
void ItemObj::Init(const Checked<Game_Level_ItemCfg>& cfg) {
    itemCfg = cfg;
    nailObjList = nailObjs;
    state = ItemObjState::None;
    std::vector<int> queue = Utils::RandomSortList(cfg->colorIndexs);
    const std::vector<int> shuffled = queue;
    std::ranges::reverse(queue);
    std::vector<MatchColorType> drawn;
    for (int i = 0; i < cfg->num; ++i) {
        int index = 0;
        if (!queue.empty()) {
            index = queue.back();
            queue.pop_back();
        } else if (!shuffled.empty()) {
            index = shuffled[static_cast<size_t>(Random::Range(0, static_cast<int>(shuffled.size())))];
        }
        // Config indexes count from 1, the lookup from 0.
        drawn.push_back(LevelGlobal::GetMatchColorType(index - 1));
    }
    // Screws and colours are paired by place. Colours left over are dropped; a screw without one
    // is logged and keeps what it has.
    for (size_t n = 0; n < nailObjs.size(); ++n) {
        if (n < drawn.size()) {
            nailObjs[n]->Init(drawn[n]);
        } else {
            LogManager::LogError("钉子和配表数量不一致：" + cfg->name + "  " + cfg->bp);
        }
    }
}

void ItemObj::Register(bool enable) {
    // Makes repeated calls harmless: Init can run again without a second set of handlers.
    if (enable == isRegister) return;
    isRegister = enable;
    if (!enable) return Bus().unRegister(this);
    Bus().Register(EventId_Game_ItemObjUnlock, this, [] {});
    Bus().Register(EventId_Game_ItemObjHide, this, [this] { OnItemObjHide(); });
    Bus().Register(EventId_Game_ShakeForce, this, [this](const Payload& force) { OnShakeForce(force); });
}

void ItemObj::OnItemObjHide() {
    if (state == ItemObjState::Break) node->SetActive(false);
}

void ItemObj::OnShakeForce(const Payload& force) {
    // Only a broken plate takes the shake.
    if (state == ItemObjState::Break && force.Is<Vec3>()) rig->AddForce(force.As<Vec3>());
}

// The order matters: the other ice screws react first, then the pulled one leaves the special
// lists, and only then may the plate swing or break. A screw that is no longer in the plate gives
// false and changes nothing.
bool ItemObj::SelectNail(Ref<NailObj> obj) {
    if (!obj || std::ranges::find(nailObjList, obj) == nailObjList.end()) return false;
    for (const Ref<NailObj>& ice : IceNail) {
        if (ice && ice != obj) ice->UpdateIceNail();
    }
    UpdateSpecialNail(obj);
    OnGameSelectNail(obj);
    return true;
}

void ItemObj::OnGameSelectNail(const Ref<NailObj>& obj) {
    if (!obj || std::ranges::find(nailObjList, obj) == nailObjList.end()) return;
    ++GlobalConfig::currentNailNum;
    LogManager::Log("拔掉一个钉子");
    std::erase(nailObjList, obj);
    OpenHoles();
    CheckRemainNail();
}

// No screw left breaks the plate, one left tries for a hinge, and two or more leave it fixed.
// Without hingeJointEnable it stays fixed on one screw too.
void ItemObj::CheckRemainNail() {
    if (nailObjList.empty() && state != ItemObjState::Break) {
        rig->isKinematic = false;
        // The joint ties the plate to its last screw and would hold it back from falling.
        if (hingeJoint) hingeJoint->Destroy();
        hingeJoint = nullptr;
        SetState(ItemObjState::Break);
        // Needs the body to be non-kinematic by now, or the impulse would have no effect.
        if (const Ref<ItemAddForce> push = node->GetInChildren<ItemAddForce>()) push->AddForce();
        LogManager::Log("断开连接");
    } else if (nailObjList.size() == 1 && state != ItemObjState::Connect && hingeJointEnable) {
        CheckConnect();
    }
}

void ItemObj::ScheduleConnect() {
    // One wait at a time; asking again during it does not restart the second.
    if (connectRetry.IsRunning()) return;
    connectRetry = RunWhileActive([this]() -> Task {
        co_await Seconds(kConnectRetrySeconds);
        CheckConnect();
    });
}

void ItemObj::CheckConnect() {
    if (nailObjList.size() != 1 || state == ItemObjState::Connect) {
        if (state != ItemObjState::Connect && !nailObjList.empty()) ScheduleConnect();
        return;
    }
    const Ref<NailObj> last = nailObjList.front();
    // While the last screw's RayCube check holds, the hinge is put off rather than made.
    if (last->RayCube()) return ScheduleConnect();

    // Marks the pivot as a child of the plate, so it moves and scales with it and ConfigureHinge
    // can read it again later.
    tempNailPoint = Node::Create("TempNailPoint", node);
    tempNailPoint->SetPosition(last->node->Position());
    tempNailPoint->SetRotation(last->node->Rotation());
    tempNailPoint->SetLocalScale(last->node->LocalScale());
    hingeJoint = node->Add<HingeJoint>();
    hingeJoint->connectedBody = last->Rig();
    ConfigureHinge();
    rig->drag = GlobalConfig::HingeJoint_Info.at(0);
    rig->isKinematic = false;
    state = ItemObjState::Connect;
    // The screw leaves the plate's subtree, since the plate now turns about it and would otherwise
    // carry its own pivot along.
    last->node->SetParent(node->Parent(), true);
    LogManager::Log("建立连接");
}

void ItemObj::ConfigureHinge() {
    lastTempNailPointScale = tempNailPoint->WorldScale().x;
    hingeJoint->anchor = node->ToLocal(tempNailPoint->Position());
    // The joint wants its axis in the plate's own space, so the marker's forward is turned back by
    // the plate's rotation.
    hingeJoint->axis = glm::normalize(glm::inverse(node->Rotation()) * tempNailPoint->Forward());
}

void ItemObj::OnUpdate() {
    // A rescaled model moves the pivot, so the hinge is set again. A scale going from 1 to 1.02
    // counts, 1 to 1.005 does not; small steps add up, because the stored scale changes only when
    // the hinge is set.
    if (state == ItemObjState::Connect && tempNailPoint && hingeJoint &&
        std::abs(tempNailPoint->WorldScale().x - lastTempNailPointScale) > kRescaleThreshold) {
        ConfigureHinge();
    }
    if (state == ItemObjState::Break && node->Position().y < kFallenBelowY) node->SetActive(false);
}

void ItemObj::OnFixedUpdate() {
    if (state != ItemObjState::Break || !startRotate || rotateDelta == 0 || !LevelManager::Model) return;
    // BreakItem marks a plate as broken without releasing its body, so a plate can get here while
    // still kinematic.
    if (rig->isKinematic) return;
    rig->AddForce(SwirlForce(LevelManager::Model->Position(), node->Position(), rotateDelta));
}

// Toggles the other live switch screws, leaving out the one that was pulled.
void ItemObj::UpdateSwitchNail(const Ref<NailObj>& obj) {
    for (const Ref<NailObj>& nail : SwitchNails) {
        if (nail && nail != obj && nail->IsLive()) nail->UpdateSwitch();
    }
}

void ItemObj::UpdateSpecialNail(const Ref<NailObj>& nail) {
    std::erase(IceNail, nail);
    std::erase(SwitchNails, nail);
}

void ItemObj::OpenHoles() {
    // The exchange empties openMesh, so only the first call changes the mesh.
    if (meshRenderer && openMesh) meshRenderer->mesh = std::exchange(openMesh, nullptr);
}

// Breaks the plate with its screws still in. Each is counted and handed on by event, as if pulled,
// and the lists are emptied afterwards so that nothing treats them as the plate's any more.
void ItemObj::BreakItem() {
    OpenHoles();
    for (const Ref<NailObj>& nail : nailObjList) {
        ++GlobalConfig::currentNailNum;
        Bus().Publish(EventId_Game_PlaceNail, nail);
    }
    nailObjList.clear();
    // Its switch screws were handed on, and stop toggling with the plate gone.
    SwitchNails.clear();
    IceNail.clear();
    SetState(ItemObjState::Break);
    // Belongs to this component, so ClearTweener stops it if the plate is disabled earlier.
    Tweens::DelayedCall(this, kBreakHideSeconds, [this] { node->SetActive(false); });
    Bus().Publish(EventId_PlayAudio, "PropQiaosui");
}

void ItemObj::SetMeshFocus(bool active) {
    // tMats is empty on a plate without a see-through look, which then ignores the focus, its
    // screws included.
    if (tMats.empty() || !meshRenderer) return;
    meshRenderer->materials = active ? tMats : oMats;
    for (const Ref<NailObj>& nail : nailObjList) {
        if (nail) nail->SetOutlineActive(active);
    }
}

void ItemObj::ClearTweener() { Tweens::Kill(this); }

void ItemAddForce::AddForce() {
    const Ref<Node> parent = node->Parent();
    const Ref<RigidBody> body = parent ? parent->Get<RigidBody>() : nullptr;
    if (!body) return;
    // Pushes the plate from its own centre towards this node, so the node's place sets the
    // direction and forceValue alone the strength: at (2, 0, 0) from the plate with a force of 3,
    // the impulse is (3, 0, 0).
    body->AddImpulse(forceValue * Normalized(node->Position() - parent->Position()));
}
