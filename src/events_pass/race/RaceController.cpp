/*
 * Runs the daily race from joining to the reward, with its whole state in the RaceSaveData record.
 * UpdateData works out the day's opening hours and has ResetDay empty a record left from an
 * earlier day. RaceJoin then enters the opponents and the player, OnLevelWin notes the player's
 * finish, and OnRaceComplete closes the race and pays. The record's lastTimeStamp links these
 * steps: it is the end of the day the record was reset for, and tells both an old record and a win
 * that comes too late.
 */
#include "events_pass/race/RaceController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "events_pass/profile/ProfileController.h"
#include "events_pass/race/RaceTypes.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"

namespace {

/// The race day opens six hours after local midnight and ends at the next.
constexpr int64_t kOpensAfter = 6 * 3600;
constexpr int kFrames = 3;
// Also the number of finished racers that ends a race, in CheckRaceComplete.
constexpr int kLastPaidPlace = 3;

}  // namespace

void RaceController::Init() {
    saveData();
    UpdateData();
}

RaceSaveData& RaceController::saveData() const { return Saved<RaceSaveData>(); }

int RaceController::PlayerLevel() { return Saved<PlayerSaveData>().level; }

void RaceController::UpdateData() {
    const int64_t midnight = TimerUtil::GetCurrentDateStamp();
    startTimeStamp = midnight + kOpensAfter;
    endTimeStamp = TimerUtil::AddLocalDays(midnight, 1);
    // The comparison is strict: at six o'clock sharp the race is still closed, a second later it
    // is open.
    isOpen = TimerUtil::GetTimeStamp() > startTimeStamp;
    const RaceSaveData& data = saveData();
    // A reset on Monday stores Tuesday's midnight. For the rest of Monday that equals endTimeStamp
    // and the record stays; on Tuesday endTimeStamp is Wednesday's midnight, which is later, so
    // the record is stale.
    const bool stale = data.lastTimeStamp <= 0 || data.lastTimeStamp < endTimeStamp;
    if (isOpen && IsUnlock() && stale && !IsResultOwed()) ResetDay();
}

// A race that the player has won waits for its result; any other unclosed race of an earlier day is dropped here
// without one.
void RaceController::ResetDay() {
    // The reset leaves lastRank alone, because the next RaceJoin draws its rule from it.
    RaceSaveData& data = saveData();
    data.isComplete = false;
    data.isAutoPop = true;
    data.isJoin = false;
    data.lastTimeStamp = endTimeStamp;
    data.startLevel = data.endLevel = 0;
    data.raceUserInfos.clear();
    data.SaveData();
}

void RaceController::GM_Reset() { ResetDay(); }

bool RaceController::IsShowUI() const { return isOpen && !saveData().isComplete && IsUnlock(); }

bool RaceController::IsUnlock() const { return GameManager::IsSystemUnlock(SystemUnlockType::Race, false); }

void RaceController::SetAutoPop() {
    saveData().isAutoPop = false;
    saveData().SaveData();
}

int RaceController::DrawRuleId(int lastRank) {
    // The upper bound is exclusive: place 1 or 2 draws rule 3 or 4, places 3 to 5 draw rule 1 or
    // 2, and any other value, such as 6, gets rule 1.
    if (lastRank == 1 || lastRank == 2) return Random::Range(3, 5);
    if (lastRank >= 3 && lastRank <= 5) return Random::Range(1, 3);
    return 1;
}

void RaceController::RaceJoin() {
    RaceSaveData& data = saveData();
    if (data.isJoin) return;
    const auto rule = ConfigData::game_racerule->GetById(DrawRuleId(data.lastRank));
    // Leaving here, before the record is touched, means that a missing rule does not count as
    // joining.
    if (!rule) return;
    const int level = PlayerLevel();
    data.isJoin = true;
    data.startLevel = level;
    // The current level counts as the first of the race. If LevelDuration were 5, joining at level
    // 20 would give 24 as the last level to win.
    data.endLevel = level + LevelDuration - 1;
    data.raceUserInfos.clear();

    constexpr float kPercent = 100;
    // The rule's Rate is the percentage of opponents who run at the first pace, cut to a whole
    // number: 30 percent of four would be 1.2, so one. The others take the second pace.
    const int firstPace = static_cast<int>(static_cast<float>(rule->Rate) / kPercent * kOpponents);
    const int64_t now = TimerUtil::GetTimeStamp();
    const ProfileController& profile = ProfileController::instance();
    for (int i = 0; i < kOpponents; ++i) {
        RaceUserInfo& user = data.raceUserInfos.emplace_back();
        // Opponents are numbered from 2, as the player is entered with rank 1 below.
        user.id = user.rank = i + 2;
        user.name = profile.GetRandomUserFakeName();
        user.skinId = profile.GetRandomUserFakeSkinId();
        user.skinFrameId = Random::Range(0, kFrames);
        user.lastTimeStamp = now;
        user.durationMinute = i < firstPace ? rule->Duration1 : rule->Duration2;
        user.randomPassLevels = i < firstPace ? rule->AddLevel1 : rule->AddLevel2;
    }
    data.raceUserInfos.push_back({.isOwn = true, .id = kOwnId, .rank = 1});
    data.SaveData();

    UpdateRank();
    UIRacePageVo vo;
    vo.state = UIRacePageVo::kJustJoined;
    Pages().PushView(UIConfig::UIRacePage, vo);
    Bus().Publish(EventID_Race_Join);
}

// Nothing else looks at the race while the player plays on from level to level, so the finish is noted at its win:
// a race won at ten to midnight is still paid at the next visit home, after midnight.
void RaceController::OnLevelWin() {
    const RaceSaveData& data = saveData();
    if (!data.isJoin || data.isComplete || IsOwnComplete()) return;
    // The record's own time is compared, not endTimeStamp, which UpdateData may already have moved
    // on to a later day.
    if (TimerUtil::GetTimeStamp() >= data.lastTimeStamp) return;
    // The player's level is one past the last level won: with a LevelDuration of 5, a start at 20
    // is finished when the level reaches 25.
    if (PlayerLevel() - data.startLevel >= LevelDuration) UpdateRank();
}

bool RaceController::IsResultOwed() const { return IsJoin() && !saveData().isComplete && IsOwnComplete(); }

bool RaceController::CheckRaceComplete() const {
    if (saveData().isComplete) return false;
    const auto finished = std::ranges::count_if(saveData().raceUserInfos, &RaceUserInfo::isComplete);
    // The player's own finish ends the race even when fewer than three racers are done.
    return finished >= kLastPaidPlace || IsOwnComplete();
}

// Null while the list has no entry for the player, as after a reset. The pointer leads into
// raceUserInfos, so it must not be kept across a change of that list.
RaceUserInfo* RaceController::Own() {
    const auto found = std::ranges::find_if(saveData().raceUserInfos, &RaceUserInfo::isOwn);
    return found != saveData().raceUserInfos.end() ? &*found : nullptr;
}

// The cast only lets both versions share one search, which changes nothing.
const RaceUserInfo* RaceController::Own() const { return const_cast<RaceController*>(this)->Own(); }

bool RaceController::IsOwnComplete() const { return Own() && Own()->isComplete; }

// Without an entry the player counts as last, behind all opponents.
int RaceController::GetOwnRank() const { return Own() ? Own()->rank : kOpponents + 1; }

const RaceUserInfo* RaceController::GetRaceUserInfo(int id) const {
    const auto& users = saveData().raceUserInfos;
    const auto found = std::ranges::find(users, id, &RaceUserInfo::id);
    return found != users.end() ? &*found : nullptr;
}

int RaceController::GetRaceEndLevel() const {
    // Before joining, this is the last level of a race that would start now.
    return IsJoin() ? saveData().endLevel : PlayerLevel() + LevelDuration - 1;
}

std::vector<RewardInfo> RaceController::GetRewardInfo(int id) const {
    std::vector<RewardInfo> rewards;
    const auto row = ConfigData::game_racereward->GetById(id);
    if (!row) return rewards;
    // Types and amounts are paired by position, so the row needs an amount for each type.
    for (size_t i = 0; i < row->RewardType.size(); ++i) rewards.push_back({row->RewardType[i], row->RewardAmount[i]});
    return rewards;
}

// The race is stored as closed, with the player's place for the next race's pace, in the save of the grant.
void RaceController::OnRaceComplete(Action closeCB) {
    RaceSaveData& data = saveData();
    if (data.isComplete) {
        if (closeCB) closeCB();
        return;
    }
    const int place = GetOwnRank();
    // The race is marked as closed before the reward is handed out, so a second call ends at the
    // check above, runs its callback and pays nothing.
    data.isComplete = true;
    data.lastRank = place;
    data.SaveData();
    // Place 4 or lower looks up no row, and the callback then runs at once instead of being handed
    // to the reward.
    const auto row = place <= kLastPaidPlace ? ConfigData::game_racereward->GetById(place) : nullptr;
    if (row) {
        RewardHelper::OnReward(GetRewardInfo(place), nullptr, std::move(closeCB), row->BoxId, "Race");
    } else if (closeCB) {
        closeCB();
    }
    // Unpaid places publish this too; a call for a race already closed does not.
    Bus().Publish(EventID_Race_Complete);
}
