#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/inventory/Items.h"
#include "foundation/saves/RaceSaveData.h"

/// The daily race: from 06:00 to local midnight on the device clock the player may race four simulated opponents
/// over four levels. Opponents advance with the time that has passed, the player with the levels won since joining;
/// the race closes when the player or three racers have finished, and places 1 to 3 are paid.
class RaceController : public Singleton<RaceController> {
public:
    static constexpr const char* TAG = "Race";
    /// Levels in a race.
    static constexpr int LevelDuration = 4;
    static constexpr int kOwnId = 1, kOpponents = 4;

    void Init();
    /// Finds today's race window, and starts a fresh record on the first call of a new race day after it opens.
    void UpdateData();

    bool IsShowUI() const;
    bool IsUnlock() const;
    bool IsJoin() const { return saveData().isJoin; }
    bool IsAutoPop() const { return saveData().isAutoPop; }
    void SetAutoPop();
    bool IsOpen() const { return isOpen; }
    bool IsComplete() const { return saveData().isComplete; }

    /// Draws the opponents and opens the race page; nothing when joined already.
    void RaceJoin();
    /// Advances the racers to now and places them. Nothing before joining.
    void UpdateRank();
    /// Sees the player's finish at the win that makes it, while the race day lasts.
    void OnLevelWin();
    /// Not closed yet, and the player or three racers have finished.
    bool CheckRaceComplete() const;
    /// The player has finished the race and its result is still to be shown and paid, whichever day it is now.
    bool IsResultOwed() const;
    bool IsOwnComplete() const;
    /// 5 while there is no player entry.
    int GetOwnRank() const;
    const RaceUserInfo* GetRaceUserInfo(int id) const;
    int GetRaceStartLevel() const { return saveData().startLevel; }
    /// Before joining, the level that joining now would have to reach.
    int GetRaceEndLevel() const;
    std::vector<RewardInfo> GetRewardInfo(int id) const;
    /// Closes the race and pays the player's place; `closeCB` runs once the reward display has closed, or at once.
    void OnRaceComplete(Action closeCB);
    int64_t GetLastTimeStamp() const { return saveData().lastTimeStamp; }
    void GM_Reset();

    int64_t StartTimeStamp() const { return startTimeStamp; }
    int64_t EndTimeStamp() const { return endTimeStamp; }

private:
    RaceSaveData& saveData() const;
    /// The level that the player plays now.
    static int PlayerLevel();
    void ResetDay();
    /// The rule row that the player's last place asks for.
    static int DrawRuleId(int lastRank);
    void AdvanceOpponent(RaceUserInfo& user, int64_t now) const;
    RaceUserInfo* Own();
    const RaceUserInfo* Own() const;

    int64_t startTimeStamp = 0, endTimeStamp = 0;
    bool isOpen = false;
};
