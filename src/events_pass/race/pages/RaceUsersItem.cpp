/*
 * Draws one racer and moves its balloon between marks that the race page supplies. Init has to
 * come first: it stores the marks, looks the racer up by id and fills in the labels. After that
 * the page either flies the balloon in to the start or raises it to the height its levels earn.
 * Both movements share one tween handle, so a new one replaces the old.
 */
#include "events_pass/race/pages/RaceUsersItem.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "events_pass/profile/ProfileController.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "gameplay/progress/LevelController.h"

REGISTER_COMPONENT(RaceUsersItem);

namespace {

constexpr float kRiseSeconds = 0.75f, kFlyInSeconds = 0.5f;

}  // namespace

void RaceUsersItem::Init(const std::vector<Ref<Node>>& marks) {
    points = marks;
    raceUserInfo = RaceController::instance().GetRaceUserInfo(id);
    UpdateUI();
}

void RaceUsersItem::UpdateUI() {
    // Without a racer for this id the labels and badges keep what they had.
    if (!raceUserInfo) return;
    const RaceController& race = RaceController::instance();
    if (raceUserInfo->isOwn) {
        nameText->SetText(ProfileController::instance().UserId());
        levelText->SetText(std::to_string(LevelController::instance().LevelId()));
        ShowAvatar(SkinController::instance().CurrentSkinId());
    } else {
        nameText->SetText(raceUserInfo->name.value_or(""));
        // An opponent's level is relative to the player's start: with a start at 20 and 3 levels
        // finished it shows 23.
        levelText->SetText(std::to_string(race.GetRaceStartLevel() + raceUserInfo->passLevel));
        ShowAvatar(raceUserInfo->skinId);
        if (skinFrameItem) {
            skinFrameItem->isOwn = false;
            skinFrameItem->SetFrame(raceUserInfo->skinFrameId);
        }
    }
    for (size_t i = 0; i < rankObjs.size(); ++i) rankObjs[i]->SetActive(static_cast<int>(i) + 1 == raceUserInfo->rank);
}

void RaceUsersItem::ShowAvatar(int skinId) { ShowSkinIcon(skinImg, skinId); }

// Heights are taken in the balloon's own column, which the page's grow-in scales together with the marks.
Vec3 RaceUsersItem::InColumn(const Ref<Node>& point) const { return balloonRect->Parent()->ToLocal(point->Position()); }

float RaceUsersItem::TargetHeight() const {
    if (!raceUserInfo || points.empty() || raceUserInfo->passLevel <= 0) return InColumn(startPoint).y;
    // One finished level is the first mark, at index 0. The count is capped at the number of
    // marks, so a player who has gone on past the finish stays at the last one.
    const size_t mark = std::min<size_t>(raceUserInfo->passLevel, points.size()) - 1;
    return InColumn(points[mark]).y;
}

void RaceUsersItem::MoveToTarget() {
    node->SetActive(true);
    // The earlier tween has to go first, or two would set the balloon's position at once.
    move.Kill();
    if (!raceUserInfo || points.empty()) {
        balloonRect->SetLocalPosition(InColumn(startPoint));
        return;
    }
    // Only the height is animated here, so the balloon keeps its place across the column; the
    // fly-in below moves the whole position.
    move = Tweens::LocalMoveY(balloonRect, TargetHeight(), kRiseSeconds).SetEase(Ease::OutBack);
}

void RaceUsersItem::PlayStartMove(float delay) {
    node->SetActive(true);
    move.Kill();
    balloonRect->SetLocalPosition(InColumn(outSidePoint));
    move = Tweens::LocalMove(balloonRect, InColumn(startPoint), kFlyInSeconds).SetEase(Ease::OutBack).SetDelay(delay);
}

void RaceUsersItem::OnDisable() { move.Complete(); }
