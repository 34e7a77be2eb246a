#pragma once

#include "foundation/core/IController.h"
#include "foundation/core/Singleton.h"
#include "foundation/events/PubSubManager.h"
#include "gameplay/progress/LevelEnums.h"

struct PlayerSaveData;
struct LevelRoundSaveData;
struct RoundData;

/// Level progression: the player's level, which level row plays now, the replay rounds that follow the last row of
/// the table, and the level events of the bus (start, pause, win, fail, revive, restart, next, exit).
///
/// Round 1 plays the table once. Each later round replays every row but the first, and is prepared while 5 or fewer
/// of the round before it remain. The level number keeps counting through all rounds.
class LevelController : public Singleton<LevelController>, public IController {
public:
    static constexpr int kRoundsPreparedAhead = 5;

    ControllerType GetControllerType() const override { return ControllerType::Level; }
    void Init() override;

    /// The player's level, counted from 1. Only the debug panel sets it.
    int LevelId() const;
    void SetLevelId(int level);
    /// Rows of the level list.
    int MaxLevelId() const;
    bool IsMaxLevel();
    bool IsVibrate() const;

    int GetCurRound() const;
    int GetCurRoundIndex() const;
    bool CurRoundIsMax();
    /// The id of the level row to play now.
    int GetRealLevId();
    int GetRoundLevID();
    /// May prepare or advance the rounds first.
    int GetLevidByIndex(int index);
    /// The design's own number of the level being played.
    int GetRealid();
    int CurRoundRemain();

    void AddRound(int round);
    void SyncLev(int round);
    void CheckRoundata();
    void AddCurRoundIndex();
    /// The entry of the current round, made now if the save lacks it.
    RoundData& GetRoundata();
    /// Debug jump to the last entry of the round: that entry's row id, or 0 in round 1.
    int SetLastIndex();

    /// Boxes cleared over the boxes of the level, 0 for a level of none.
    static float LevelProgress();

    // The level events.
    void LevelStart();
    void LevelPause(bool paused);
    void LevelWin();
    void LevelFail(FailType failType);
    void LevelRevive(const Payload& reviveAndFail);
    void LevelRestart();
    void LevelNext();
    void LevelExit(LevelExitType exitType);

private:
    PlayerSaveData& playerSaveData() const;
    LevelRoundSaveData& levelRoundSaveData() const;
    RoundData* RoundEntry() const;

    bool isLoading = false;
};
