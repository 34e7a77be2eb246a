// How the racers advance and are placed.
#include <algorithm>

#include "engine/core/Random.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/race/RaceTypes.h"
#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/time/TimerUtil.h"

namespace {

// RaceUserInfo gives an opponent's step in minutes, while the time stamps it is measured against
// count seconds.
constexpr int64_t kSecondsPerMinute = 60;

}  // namespace

// Whole steps since the last count are added; the rest of a step carries over to the next update.
void RaceController::AdvanceOpponent(RaceUserInfo& user, int64_t now) const {
    // A duration of 0 minutes counts as 1, so the division below never has a zero divisor.
    const int64_t step = std::max<int64_t>(1, user.durationMinute) * kSecondsPerMinute;
    const int64_t steps = (now - user.lastTimeStamp) / step;
    if (steps < 1) return;
    // With 10-minute steps and 25 minutes gone, two steps count, the stamp moves on by 20 minutes
    // and the other 5 stay for the next call.
    user.lastTimeStamp += steps * step;
    // The first and last entries serve as the bounds of each draw, so the list has to be in
    // ascending order. An empty list makes both bounds 0.
    const int least = user.randomPassLevels.empty() ? 0 : user.randomPassLevels.front();
    const int most = user.randomPassLevels.empty() ? 0 : user.randomPassLevels.back();
    for (int64_t i = 0; i < steps && user.passLevel < LevelDuration; ++i)
        user.passLevel += Random::Range(least, most + 1);
    // A draw can overshoot the finish: 3 levels and a draw of 2 make 5, which is cut back to 4.
    user.passLevel = std::min(user.passLevel, LevelDuration);
    FerolinLogger::Log(TAG, fmt::format("当前用户{}，通关关卡：{}", user.id, user.passLevel));
}

void RaceController::UpdateRank() {
    RaceSaveData& data = saveData();
    if (!data.isJoin) return;
    const int64_t now = TimerUtil::GetTimeStamp();
    for (RaceUserInfo& user : data.raceUserInfos) {
        if (user.isOwn) {
            // Worked out afresh from the level reached, not added up: a start at level 20 and a
            // present level of 23 give 3.
            user.passLevel = std::max(0, PlayerLevel() - data.startLevel);
        } else {
            AdvanceOpponent(user, now);
        }
    }

    // Racers that finished in an earlier update are left out of the sort, so their places stay as
    // they were.
    std::vector<RaceUserInfo*> running;
    for (RaceUserInfo& user : data.raceUserInfos) {
        if (!user.isComplete) running.push_back(&user);
    }
    // Ahead first; on a tie the player goes before the opponents, who keep their order.
    std::ranges::stable_sort(running, [](const RaceUserInfo* a, const RaceUserInfo* b) {
        return a->passLevel != b->passLevel ? a->passLevel > b->passLevel : a->isOwn && !b->isOwn;
    });
    // With two racers already finished, the best of those still running gets place 2 + 0 + 1 = 3.
    const int finished = static_cast<int>(data.raceUserInfos.size() - running.size());
    for (int j = 0; j < std::ssize(running); ++j) {
        RaceUserInfo& user = *running[j];
        user.rank = finished + j + 1;
        if (user.passLevel < LevelDuration) continue;
        user.isComplete = true;
        if (user.isOwn) {
            RaceUserCompleteArgs args;
            args.id = user.id;
            args.rank = user.rank;
            // Listeners hear this in the middle of the loop, before the racers behind have their
            // new places and before the record is saved.
            Bus().Publish(EventID_Race_UserComplete, args);
        }
        FerolinLogger::Log(TAG, fmt::format("当前用户{}已经完成，排名{}", user.id, user.rank));
    }
    // Saved ahead of the event, so listeners to the new ranking run after the places are stored.
    data.SaveData();
    Bus().Publish(EventID_Race_UpdateRank);
}
