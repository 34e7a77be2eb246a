/*
 * Frees cells of the spare bar for the props and the revive, and prepares the colour of a box
 * opened by a revive. A screw is first taken off the bar and then given to SelectNail as a placed
 * one, so it goes to a box or the hide place and can't come back to the bar.
 */
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelEnums.h"

namespace {

/// Whether a box of `colour` that opens now would take one of these screws: the box gets the last shapes
/// registered for its colour.
bool NewBoxTakesAny(MatchColorType colour, const std::vector<Ref<NailObj>>& waiting) {
    const auto registered = GlobalConfig::matchSlotDic.find(colour);
    if (registered == GlobalConfig::matchSlotDic.end()) return false;
    const std::vector<MatchShapeType>& shapes = registered->second;
    // With shapes {a, b, c, d, e} only c, d and e count; with three or fewer, all do.
    const auto first = shapes.size() > 3 ? shapes.end() - 3 : shapes.begin();
    return std::ranges::any_of(waiting, [&](const Ref<NailObj>& nail) {
        return nail->ColorType == colour && std::find(first, shapes.end(), nail->ShapeType) != shapes.end();
    });
}

}  // namespace

void LevelManager::UsePropClearNail() {
    // The bar hands out a reference, so the loop walks a copy while it takes screws off the bar.
    const std::vector<Ref<NailObj>> spare = spareObj->GetNailObjs();
    if (spare.empty()) return;
    for (const Ref<NailObj>& nail : spare) {
        if (nail->State() == NailObjState::InSpare) spareObj->RemoveNail(nail);
        SelectNail(nail, true, false);
    }
    Bus().Publish(EventId_PlayAudio, "PropClean");
}

void LevelManager::UsePropClearNailLastOne() {
    const std::vector<Ref<NailObj>> spare = spareObj->GetNailObjs();
    if (spare.empty()) return;
    // The rightmost occupied cell, as the list runs left to right.
    const Ref<NailObj> last = spare.back();
    if (last->State() == NailObjState::InSpare) spareObj->RemoveNail(last);
    SelectNail(last, true, false);
    Bus().Publish(EventId_PlayAudio, "PropClean");
}

void LevelManager::LevelRevived(ReviveType reviveType) {
    if (reviveType == ReviveType::ClearNail) {
        UsePropClearNail();
    } else if (reviveType == ReviveType::UnlockMatchObj) {
        const auto locked = std::ranges::find(matchObjUnlocks, false);
        if (locked != matchObjUnlocks.end() && !matchColorTypeList.empty()) {
            const MatchColorType colour = GetMostCommonNailColor();
            const auto found = std::ranges::find(matchColorTypeList, colour);
            if (found != matchColorTypeList.end() && found != matchColorTypeList.begin()) {
                // The box made on unlocking takes the front of the queue, so the colour most in
                // reach is swapped there. The entry it replaces moves to its old place and isn't
                // lost.
                std::iter_swap(found, matchColorTypeList.begin());
            }
            Bus().Publish(EventId_Game_ReviveSetMatchObjUnlock, static_cast<int>(locked - matchObjUnlocks.begin()));
            // A paid revive must free a cell, so a screw moves on unless the new box will take one from the bar.
            if (!NewBoxTakesAny(matchColorTypeList.front(), spareObj->GetNailObjs())) {
                LogManager::LogWarning("没有相同颜色的，移动一个去里面");
                UsePropClearNailLastOne();
            }
        }
    }
    // Reached for either kind of revive, even if no slot was locked. Until isComplete is cleared,
    // neither CheckWin nor CheckFail would judge the level again.
    isComplete = false;
    ResetRotate();
}
