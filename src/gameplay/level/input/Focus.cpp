/*
 * Glides the model so that its remaining pieces sit in front of the camera, and marks the plate or
 * cube under the finger. DoFocus takes the centre and the number of pieces from GetFocus, turns
 * the number into a distance and starts one tween, with onfocus barring a second until it ends.
 * The marks are kept one per kind, and setting a new one clears the old.
 */
#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/rules/LevelManager.h"

namespace {

constexpr float kGlideSeconds = 1;
/// The pieces come to rest this far below the middle of the view.
constexpr float kBelowAxis = 2;

}  // namespace

// Refills `pieces` with whatever is not broken and returns their mean position, or zero when there
// are none.
Vec3 LevelManager::GetFocus(std::vector<Ref<Node>>& pieces) {
    pieces.clear();
    if (!levelObj) return Vec3(0);
    if (IsSpecialLev()) {
        for (const Ref<ItemObj>& item : levelObj->GetAllInChildren<ItemObj>(true)) {
            if (item->State() != ItemObjState::Break) pieces.push_back(item->node);
        }
    } else {
        for (const Ref<CubeObj>& cube : levelObj->GetAllInChildren<CubeObj>(true)) {
            if (!cube->IsBreak()) pieces.push_back(cube->node);
        }
    }
    Vec3 sum(0);
    for (const Ref<Node>& piece : pieces) sum += piece->Position();
    return pieces.empty() ? Vec3(0) : sum / static_cast<float>(pieces.size());
}

void LevelManager::DoFocus() {
    const std::vector<float>& info = GlobalConfig::FocusInfo();
    // Needs four settings, the first of them not zero, and a positive initrate, which is a divisor
    // below.
    if (onfocus || info.size() < 4 || info[0] == 0 || !mainCamera || initrate <= 0) return;
    // The distances come from the service: a range that is no range, or that reaches behind the camera or past what it
    // draws, would carry the model out of sight.
    if (!(info[2] > mainCamera->nearPlane && info[2] <= info[3] && info[3] < mainCamera->farPlane)) return;
    std::vector<Ref<Node>> pieces;
    const Vec3 centre = GetFocus(pieces);
    // A centre at the origin is also what GetFocus returns for no pieces.
    if (glm::dot(centre, centre) < 1e-10f) return;
    const Ref<Node> camera = mainCamera->node;
    // With an initrate of 10, 60 pieces ask for a distance of 6, held within info[2] and info[3].
    const float distance = std::clamp(static_cast<float>(pieces.size()) / initrate, info[2], info[3]);
    // Subtracting the centre's offset from the model brings the pieces' centre, not the model's
    // pivot, to the chosen point.
    const Vec3 target =
        camera->Position() + camera->Forward() * distance - (centre - model->Position()) - kBelowAxis * camera->Up();
    const float glide = glm::distance(target, model->Position());
    LogManager::Log(fmt::format("新旧位置差值{}", glide));
    // Moves shorter than info[1] are skipped.
    if (pieces.size() < 2 || glide < info[1]) return;
    onfocus = true;
    Tweens::Move(model, target, kGlideSeconds).OnComplete(WhileAlive([this] { onfocus = false; }));
}

void LevelManager::AddFocusItemMesh(const Ref<ItemObj>& item) {
    removeFocusItemMesh();
    focusItemObj = item;
    item->SetMeshFocus(true);
}

void LevelManager::removeFocusItemMesh() {
    if (focusItemObj) focusItemObj->SetMeshFocus(false);
    focusItemObj = nullptr;
}

void LevelManager::AddFocusCubeMesh(const Ref<CubeObj>& cube) {
    LogManager::Log(fmt::format("cubeObj.isePuzzleCube{}", cube->IsePuzzleCube()));
    // Leaves before the removal, so a puzzle cube does not clear an earlier mark.
    if (cube->IsePuzzleCube()) return;
    LogManager::Log("点击物体透视");
    removeFocusCubeMesh();
    focusCubeObj = cube;
    cube->SetMeshFocus(true);
}

void LevelManager::removeFocusCubeMesh() {
    if (focusCubeObj) focusCubeObj->SetMeshFocus(false);
    focusCubeObj = nullptr;
}
