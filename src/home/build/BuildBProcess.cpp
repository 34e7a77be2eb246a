/*
 * Places the bubble over the first piece of the step to build and writes the cost into its label.
 * Each call starts a short move towards the piece's present screen position, so callers repeat it
 * after the house or the nuts change.
 */
#include "home/build/BuildBProcess.h"

#include "engine/tween/Tweens.h"
#include "foundation/util/Utils.h"
#include "home/decoration/BuildHomeController.h"
#include "home/scene/BuildHomeArea.h"

REGISTER_COMPONENT(BuildBProcess);

namespace {

constexpr float kFollowSeconds = 0.3f;
/// From the step's first piece to where the bubble's tail points, screen units.
constexpr Vec3 kAboveStep{-50, 150, 0};

}  // namespace

void BuildBProcess::UpdateBuildBProcess() {
    BuildHomeController& houses = BuildHomeController::instance();
    if (!houses.IsCanUpgrade()) return node->SetActive(false);
    node->SetActive(true);
    const Ref<BuildHomeArea> area = houses.GetOnUpgradeBildHomeArea();
    const Ref<Node> piece = area ? area->node->Child(0) : nullptr;
    // Without an area, a piece or a camera the bubble stays where it is, but its number is still
    // refreshed.
    if (piece && houses.GetCamera()) {
        Tweens::LocalMove(node, Utils::GetScreenPos(piece, houses.GetCamera(), node) + kAboveStep, kFollowSeconds);
    }
    if (!ptext) ptext = node->FindByName("ptext") ? node->FindByName("ptext")->Get<Label>() : nullptr;
    if (ptext) ptext->SetText(std::to_string(houses.GetCurrentHomeUpgradNeedCost()));
}
