/*
 * Keeps the slots of one colour box and plays its closing. Init pairs the slot records with their
 * nodes and then RefreshUI paints the box; after that AddNail reserves slots, while IsMatch,
 * IsFull and NailNum read the same records. PlayDestroy raises the isDestroy flag at once,
 * animates the box away and ends by destroying its node, announcing the steps over the event bus.
 */
#include "gameplay/level/pieces/MatchObj.h"

#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "gameplay/level/pieces/NailObj.h"
#include "gameplay/startup/GameManager.h"

REGISTER_COMPONENT(MatchObj);

namespace {

/// Local heights of the lid while open and of the box once it has risen away.
constexpr float kLidOpenY = 6;
constexpr float kRiseY = 6;
constexpr float kSquashY = 0.7f;

}  // namespace

// Counts reserved slots, so a screw is included from AddNail on, even if it has yet to reach the
// box.
int MatchObj::NailNum() const {
    return static_cast<int>(std::ranges::count_if(
        slotInfoList, [](const MatchSoltInfo& slot) { return static_cast<bool>(slot.currentNailObj); }));
}

// slotInfoList is filled first because the loop writes nodes into it and RefreshUI reads its
// shapes. The records and slotTrans are matched by index.
void MatchObj::Init(MatchColorType colorType_, std::vector<MatchSoltInfo> slots) {
    slotInfoList = std::move(slots);
    colorType = colorType_;
    slotSpriteList.clear();
    slotShapeSpriteList.clear();
    for (size_t i = 0; i < slotTrans.size(); ++i) {
        // A child that is not found still takes its place in the list, which keeps sprite i in
        // line with slot i; users of the shape sprites therefore test for null.
        slotSpriteList.push_back(slotTrans[i]->Get<MeshRenderer>("hole_01"));
        slotShapeSpriteList.push_back(slotTrans[i]->Get<MeshRenderer>("hole_shape"));
        if (slotShapeSpriteList.back()) slotShapeSpriteList.back()->node->SetActive(false);
        if (i < slotInfoList.size()) slotInfoList[i].tran = slotTrans[i];
    }
    isDestroy = false;
    RefreshUI();
}

void MatchObj::RefreshUI() {
    // The box wears its screws' colour, so that a player matches them at a glance.
    const Color colour = GameManager::GetNailColors(colorType).first;
    if (bgSprite) bgSprite->Overrides(0).SetColor("_Color", colour);
    for (size_t i = 0; i < slotShapeSpriteList.size() && i < slotInfoList.size(); ++i) {
        if (slotShapeSpriteList[i]) {
            slotShapeSpriteList[i]->node->SetActive(slotInfoList[i].shapeType != MatchShapeType::Common);
        }
    }
    // The lid waits hidden at its open height, ready for PlayDestroy to drop it.
    if (bgBlockSprite) {
        bgBlockSprite->Overrides(0).SetColor("_Color", colour);
        bgBlockSprite->node->SetActive(false);
        Vec3 at = bgBlockSprite->node->LocalPosition();
        bgBlockSprite->node->SetLocalPosition({at.x, kLidOpenY, at.z});
    }
}

// Shapes must be equal, so a Common screw never takes a specially shaped slot. On refusal the
// result stays at its default, with no match and no target.
bool MatchObj::AddNail(const Ref<NailObj>& nail, MatchResult& result) {
    result = {};
    if (!nail || nail->ColorType != colorType) return false;
    for (MatchSoltInfo& slot : slotInfoList) {
        if (slot.currentNailObj || slot.shapeType != nail->ShapeType) continue;
        slot.currentNailObj = nail;
        result = {true, slot.tran};
        return true;
    }
    return false;
}

bool MatchObj::IsMatch(MatchColorType colour, MatchShapeType shape) const {
    return colour == colorType && std::ranges::any_of(slotInfoList, [shape](const MatchSoltInfo& slot) {
               return !slot.currentNailObj && slot.shapeType == shape;
           });
}

// True for an empty slot list too, since all_of holds when there is nothing to test.
bool MatchObj::IsFull() const {
    return std::ranges::all_of(slotInfoList, [](const MatchSoltInfo& slot) { return bool(slot.currentNailObj); });
}

// The flag and the progress count change at once, before any animation, so other code can already
// tell that this box is leaving.
void MatchObj::PlayDestroy(Action callback) {
    isDestroy = true;
    Bus().Publish(EventId_PlayAudio, "BoxClose");
    if (bgBlockSprite) {
        const Ref<Node> lid = bgBlockSprite->node;
        const Vec3 at = lid->LocalPosition();
        lid->SetLocalPosition({at.x, kLidOpenY, at.z});
        lid->SetActive(true);
        Tweens::LocalMoveY(lid, 0, 0.3f);
    }
    LevelGlobal::AddCurrentMatchObjNum();
    LogManager::LogWarning(fmt::format("当前消除盒子 {}   {} / {}", node->name, LevelGlobal::CurrentMatchObjNum,
                                       LevelGlobal::MaxMatchObjNum));

    const Ref<MatchObj> self = this;
    // Runs after the squash and before the upward move, so the coin event carries the position
    // where the box stood.
    const auto rise = [self, callback = std::move(callback)] {
        if (!self) return;
        if (callback) callback();
        LogManager::LogWarning("消除盒子:" + std::to_string(static_cast<int>(self->colorType)));
        Bus().Publish(EventId_PlayAudio, "CollectProgress");
        Bus().Publish(EventId_Game_PlayMathcObjCoin, self->node->Position());
    };
    const auto gone = [self] {
        if (!self) return;
        self->node->Destroy();
        Bus().Publish(EventId_Game_MatchObjDestroy);
    };
    // The first 0.3 s lets the lid shut. The squash ends at 0.45 s, where the callback runs; the
    // stretch and the 0.5 s rise then start together, and the node is destroyed at about 0.95 s.
    Tweens::Sequence(this)
        .AppendInterval(0.3f)
        .Append(Tweens::ScaleY(node, kSquashY, 0.15f))
        .AppendCallback(rise)
        .Append(Tweens::ScaleY(node, 1, 0.3f))
        .Join(Tweens::LocalMoveY(node, kRiseY, 0.5f).SetEase(Ease::OutBack))
        .AppendCallback(gone);
}

// The lid is tweened on its own node, so it has to be stopped separately from the box.
void MatchObj::OnDisable() {
    if (bgBlockSprite) Tweens::Kill(bgBlockSprite->node);
    Tweens::Kill(node);
}
