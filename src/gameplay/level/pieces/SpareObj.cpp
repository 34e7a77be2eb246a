/*
 * Manages the spare bar, a row of cells that hold screws without regard to colour. Init sets the
 * number of cells and must come first; AddNail and RemoveNail then fill and empty entries of
 * nailObjs, whose index is also the cell's index in slotTrans. Changes to the held count go
 * through SetNum, which tells listeners. AddSlot widens the row during play, and LayOut recentres
 * the cells and fits the tray.
 */
#include "gameplay/level/pieces/SpareObj.h"

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/pieces/NailObj.h"

REGISTER_COMPONENT(SpareObj);

namespace {

constexpr float kCellShowSeconds = 0.3f, kEffectHideSeconds = 0.5f;
constexpr float kFailEffectSeconds = 1;
const Vec3 kFailEffectOffset{0, -0.05f, -0.3f};
/// The backing reaches this far beyond the outer cells' middles, on both sides together.
constexpr float kTrayRim = 1.15f;
constexpr float kTrayGrowSeconds = 0.3f;

}  // namespace

// Centres the row on 0. With spacing 1, five cells start at -2 and run to 2; four start at -2 +
// 0.5 = -1.5 and run to 1.5.
float SpareObj::SlotX(int index, int count, float spacing) {
    // Whole cells on each side of the middle one, or of the middle gap.
    const int side = count % 2 == 1 ? (count - 1) / 2 : count / 2;
    const float first = -static_cast<float>(side) * spacing + (count % 2 == 1 ? 0 : 0.5f * spacing);
    return first + static_cast<float>(index) * spacing;
}

void SpareObj::Init() {
    SetNum(0);
    // Both limits are capped by the cells that exist, so an index below curSlotNum is valid in
    // slotTrans.
    maxSlotNum = std::min(GlobalConfig::MaxSpareSlotNum, static_cast<int>(slotTrans.size()));
    curSlotNum = std::min(GlobalConfig::DefaultSpareSlotNum, maxSlotNum);
    nailObjs.assign(static_cast<size_t>(curSlotNum), nullptr);
    LayOut(curSlotNum);
    if (effectObj) effectObj->SetActive(false);
}

// Cells are placed by curSlotNum but switched on by `shown`. AddSlot passes one less, so the new
// cell is already in position while still hidden, and the tray grows smoothly instead of jumping.
void SpareObj::LayOut(int shown) {
    for (int i = 0; i < std::ssize(slotTrans); ++i) {
        const Ref<Node>& cell = slotTrans[static_cast<size_t>(i)];
        if (i < curSlotNum) {
            const Vec3 at = cell->LocalPosition();
            cell->SetLocalPosition({SlotX(i, curSlotNum, slotDuration), at.y, at.z});
        }
        cell->SetActive(i < shown);
    }
    if (!tray || trayWidth <= 0) return;
    const float width = (static_cast<float>(curSlotNum) * slotDuration + kTrayRim) / trayWidth;
    shown == curSlotNum ? tray->SetLocalScale({width, 1, 1}) : void(Tweens::ScaleX(tray, width, kTrayGrowSeconds));
}

void SpareObj::SetNum(int value) {
    num = value;
    Bus().Publish(EventId_Game_SphareObjNumChanged);
}

// Takes the first empty entry, so a gap left by RemoveNail is filled before cells further along.
// When the bar is full it returns false and the count stays as it was.
bool SpareObj::AddNail(const Ref<NailObj>& nail, MatchResult& result) {
    result = {};
    for (size_t i = 0; i < nailObjs.size(); ++i) {
        if (nailObjs[i]) continue;
        nailObjs[i] = nail;
        SetNum(num + 1);
        result = {true, slotTrans[i]};
        return true;
    }
    return false;
}

void SpareObj::RemoveNail(const Ref<NailObj>& nail) {
    const auto held = std::ranges::find(nailObjs, nail);
    // Empty entries are null, so looking up a null screw could find one; the test keeps that from
    // lowering the count.
    if (!nail || held == nailObjs.end()) return;
    *held = nullptr;
    SetNum(num - 1);
}

// The returned list is a member rebuilt by each call, so a reference kept from an earlier call
// changes too. Copy it if the bar may change while you loop.
const std::vector<Ref<NailObj>>& SpareObj::GetNailObjs() {
    nailList.clear();
    for (const Ref<NailObj>& nail : nailObjs) {
        if (nail) nailList.push_back(nail);
    }
    return nailList;
}

void SpareObj::ClearObj() {
    for (const Ref<Node>& cell : slotTrans) {
        for (const Ref<Node>& parked : cell->Children()) parked->Destroy();
    }
}

void SpareObj::AddSlot() {
    if (curSlotNum + 1 > maxSlotNum) return LogManager::LogWarning("空槽添加超过最大限制！");
    ++curSlotNum;
    LayOut(curSlotNum - 1);
    const Ref<Node> cell = slotTrans[static_cast<size_t>(curSlotNum - 1)];
    if (effectObj) {
        // Read after LayOut, so the light appears at the cell's new place.
        effectObj->SetPosition(cell->Position());
        effectObj->SetActive(true);
        if (effectAnim && effectAnim->HasClip("Light")) effectAnim->Play("Light");
    }
    const Ref<Node> effect = effectObj;
    // The cell appears after 0.3 s and the light goes out 0.5 s later, at 0.8 s.
    Tweens::Sequence(this)
        .AppendInterval(kCellShowSeconds)
        .AppendCallback([cell] {
            if (cell) cell->SetActive(true);
        })
        .AppendInterval(kEffectHideSeconds)
        .AppendCallback([effect] {
            if (effect) effect->SetActive(false);
        });
    // Done at once and not after the animation, so AddNail can use the new entry while its cell is
    // still hidden.
    nailObjs.resize(static_cast<size_t>(curSlotNum));
    Bus().Publish(EventId_PlayAudio, "PropKong");
}

void SpareObj::PlayFailEffect() {
    if (!failEffectObj) return;
    const Ref<SpareObj> self = this;
    Run([self]() -> Task {
        std::vector<Ref<Node>> copies;
        for (const Ref<Node>& cell : self->slotTrans) {
            // Only cells now showing get a copy, so slots not yet opened stay plain.
            if (!cell->IsActiveInHierarchy()) continue;
            const Ref<Node> copy = Instantiate(self->failEffectObj, self->node);
            copy->SetPosition(cell->Position());
            copy->SetLocalPosition(copy->LocalPosition() + kFailEffectOffset);
            copy->SetActive(true);
            copies.push_back(copy);
        }
        co_await Seconds(kFailEffectSeconds);
        for (const Ref<Node>& copy : copies) {
            // The copies are children of the bar and may have been destroyed with it during the
            // wait.
            if (copy) copy->Destroy();
        }
    });
}
