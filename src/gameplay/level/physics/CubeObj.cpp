/*
 * Runs a block from pinned to fallen. AddDic records which screws hold it, Init drops a block that
 * none holds, and each screw selected in play is taken off the record until the last one sets the
 * block loose. The puzzle block ends differently: it plays its collection and shrinks away instead
 * of falling. Dic is shared by all blocks and keyed by address, so it has to be cleared before the
 * next level's blocks are made.
 */
#include "gameplay/level/physics/CubeObj.h"

#include "engine/tween/Tweens.h"
#include "events_collect/puzzle/Box_PuzzleSlice.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/physics/Swirl.h"
#include "gameplay/level/pieces/NailObj.h"
#include "gameplay/level/rules/LevelManager.h"

REGISTER_COMPONENT(CubeObj);

namespace {

constexpr float kLooseScale = 0.9f, kLooseSeconds = 0.25f;
constexpr float kCollectSeconds = 1;
constexpr float kSeeThroughAlpha = 0.5f;
/// How long the puzzle block waits for its art, in seconds.
constexpr int kArtSeconds = 5;

}  // namespace

void CubeObj::AddDic(const Ref<CubeObj>& cubeObj, const Ref<NailObj>& nailObj) {
    // The first screw creates the entry, and an entry is what keeps Init from dropping the block.
    if (cubeObj) Dic[cubeObj.Get()].push_back(nailObj);
}

void CubeObj::OnCreate() {
    node->layer = Layers::Named("CubeObj");
    rig = node->GetOrAdd<RigidBody>();
}

void CubeObj::OnEnable() {
    Bus().Register(EventId_Game_SelectNail, this, [this](const Payload& nail) {
        // The event carries a general payload, so anything that is not a screw is passed over.
        if (nail.Is<Ref<NailObj>>()) OnSelectNail(nail.As<Ref<NailObj>>());
    });
}

void CubeObj::OnDisable() {
    Bus().unRegister(this);
    // Stops the shrinking as well, since those tweens run on the node.
    Tweens::Kill(node);
}

void CubeObj::Init() {
    rig = node->GetOrAdd<RigidBody>();
    if (!Dic.contains(this)) Fall();
}

void CubeObj::Fall() {
    // A kinematic body ignores gravity and forces; this hands the block over to physics.
    rig->isKinematic = false;
    isBreak = true;
}

// Every block hears every selected screw and acts only on its own. The emptied entry stays in Dic,
// so a later event finds no match there and the ending cannot run twice.
void CubeObj::OnSelectNail(const Ref<NailObj>& obj) {
    if (isBreak) return;
    const auto pins = Dic.find(this);
    if (pins == Dic.end() || std::ranges::find(pins->second, obj) == pins->second.end()) return;
    std::erase(pins->second, obj);
    if (!pins->second.empty()) return;
    if (isePuzzleCube) {
        LevelGlobal::IsCollectPuzzleCube = true;
        Bus().Publish(EventID_Play_Collect_Puzzle_Anim);
        // A block whose piece never loaded still counts: the counter fills at once.
        const Ref<Box_PuzzleSlice> slice = puzzleObj ? puzzleObj->Get<Box_PuzzleSlice>() : nullptr;
        if (slice) {
            slice->PlayCollectAnim();
        } else {
            Bus().Publish(EventID_Collect_Puzzle_Cube);
        }
        Tweens::Scale(node, 0, kCollectSeconds).OnComplete(WhileAlive([this] { node->SetActive(false); }));
        // Leaves isBreak false, so the puzzle block stays kinematic and OnUpdate passes it by.
        return;
    }
    Fall();
    Tweens::Scale(node, kLooseScale, kLooseSeconds);
    if (LevelManager::instance) LevelManager::instance->DoFocus();
}

void CubeObj::OnUpdate() {
    if (!isBreak) return;
    if (node->Position().y < kFallenBelowY) return node->SetActive(false);
    // The turn of the model is shared through ItemObj's static values, so loose blocks and loose
    // plates swirl together.
    if (ItemObj::startRotate && ItemObj::rotateDelta != 0 && LevelManager::Model) {
        rig->AddForce(SwirlForce(LevelManager::Model->Position(), node->Position(), ItemObj::rotateDelta));
    }
}

// Calls come in pairs, on before off: the colour to restore is taken only when the focus starts,
// from the override if there is one and else from the material.
void CubeObj::SetMeshFocus(bool active) {
    if (!meshRenderer) meshRenderer = node->GetInChildren<MeshRenderer>(true);
    if (!meshRenderer || meshRenderer->materials.empty()) return;
    PropertyBlock& block = meshRenderer->Overrides(0);
    if (active) {
        originalColor = block.GetColor("_Color").value_or(meshRenderer->materials.front()->color);
        block.SetColor("_Color", originalColor.WithAlpha(kSeeThroughAlpha));
    } else {
        block.SetColor("_Color", originalColor);
    }
}

Task CubeObj::GeneratePuzzle() {
    // Set before the wait, so that a block freed while its art is loading is still collected as
    // the puzzle block.
    isePuzzleCube = true;
    meshRenderer = node->GetInChildren<MeshRenderer>(true);
    // Art that does not come in time ends this with an error: the block keeps its look and carries no piece.
    const std::shared_ptr<Material> material = co_await PuzzleController::instance().GetPuzzleMat(kArtSeconds);
    const std::shared_ptr<Template> piece = co_await PuzzleController::instance().GetPuzzleTemplate(kArtSeconds);
    // A child of the block, so it shrinks and hides along with it.
    puzzleObj = piece->Instantiate(node);
    if (meshRenderer && !meshRenderer->materials.empty()) meshRenderer->materials.front() = material;
}
