/*
 * Works out which level row the player is on and keeps the level list of the replay rounds in the
 * save data. Round 1 goes by the level number; a later round walks the list in its own entry by an
 * index. CheckRoundata does the upkeep: it prepares the next round, moves on to it and adds new
 * table rows, so LevelWin calls it once the level and index have changed. Some of the questions
 * also run this upkeep or create a lost entry, so they can change the save data.
 */
#include "gameplay/progress/LevelController.h"

#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/tables/ConfigData.h"

namespace {

/// The first level teaches the game, and is never replayed.
constexpr int kTutorialLevel = 1;

const std::vector<Checked<Game_LevelCfg>>& Table() { return ConfigData::game_level->GetAll(); }
int TableSize() { return static_cast<int>(Table().size()); }

}  // namespace

PlayerSaveData& LevelController::playerSaveData() const { return Saved<PlayerSaveData>(); }
LevelRoundSaveData& LevelController::levelRoundSaveData() const { return Saved<LevelRoundSaveData>(); }

// Null when the current round has no entry, which is how round 1 normally runs. The contains test
// comes first because indexing a key that is not there would create an entry.
RoundData* LevelController::RoundEntry() const {
    LevelRoundSaveData& rounds = levelRoundSaveData();
    const std::string key = std::to_string(playerSaveData().cur_round);
    return rounds.levelData.contains(key) ? &rounds.levelData[key] : nullptr;
}

int LevelController::LevelId() const { return playerSaveData().level; }
void LevelController::SetLevelId(int level) { playerSaveData().level = level; }
int LevelController::MaxLevelId() const { return static_cast<int>(GlobalConfig::LevelCfgs.size()); }
bool LevelController::IsVibrate() const { return playerSaveData().openVibrate; }
int LevelController::GetCurRound() const { return playerSaveData().cur_round; }

bool LevelController::IsMaxLevel() { return GetCurRound() <= 1 ? MaxLevelId() < LevelId() : CurRoundIsMax(); }

// The signed size matters for an empty list: 0 - 1 gives -1, so the round counts as finished,
// where an unsigned size would wrap to a huge number.
bool LevelController::CurRoundIsMax() { return GetCurRoundIndex() >= std::ssize(GetRoundata().cacheLev) - 1; }

int LevelController::GetCurRoundIndex() const {
    if (const RoundData* entry = RoundEntry()) return entry->roundLevIndex;
    return std::max(LevelId() - 1, 0);
}

// In round 1 the level number itself serves as the row id, except at the end. With 100 rows, level
// 99 gives 99, while level 100 goes to GetRoundLevID, which finds no entry for round 1 and gives
// the id of the last row.
int LevelController::GetRealLevId() {
    if (GetCurRound() <= 1 && LevelId() < TableSize()) return LevelId();
    return GetRoundLevID();
}

int LevelController::GetRoundLevID() {
    const RoundData* entry = RoundEntry();
    if (entry && entry->roundLevIndex >= 0 && entry->roundLevIndex < std::ssize(entry->cacheLev)) {
        return entry->cacheLev[static_cast<size_t>(entry->roundLevIndex)];
    }
    return Table().empty() ? 0 : Table().back()->id;
}

int LevelController::GetLevidByIndex(int index) {
    // This may raise the current round, so the round and its entry are read only afterwards.
    CheckRoundata();
    if (GetCurRound() <= 1) {
        const auto& levels = GlobalConfig::LevelCfgs;
        return index >= 0 && index < std::ssize(levels) ? levels[static_cast<size_t>(index)]->realid : 0;
    }
    const RoundData* entry = RoundEntry();
    if (!entry || index < 0 || index >= std::ssize(entry->cacheLev)) return GetRoundLevID();
    const Checked<Game_LevelCfg> row = GlobalConfig::GetLevelCfg(entry->cacheLev[static_cast<size_t>(index)]);
    return row ? row->realid : 0;
}

int LevelController::GetRealid() { return GetLevidByIndex(GetCurRoundIndex()); }

int LevelController::CurRoundRemain() {
    if (GetCurRound() <= 1) return TableSize() - LevelId();
    return static_cast<int>(GetRoundata().cacheLev.size()) - GetCurRoundIndex();
}

void LevelController::AddRound(int round) {
    LevelRoundSaveData& rounds = levelRoundSaveData();
    if (rounds.levelData.contains(round)) {
        LogManager::LogWarning(fmt::format("已存在轮次{}", round));
        return SyncLev(round);
    }
    RoundData entry;
    for (const auto& row : Table()) {
        if (row->id != kTutorialLevel) entry.cacheLev.push_back(row->id);
    }
    rounds.levelData[round] = std::move(entry);
}

void LevelController::SyncLev(int round) {
    LevelRoundSaveData& rounds = levelRoundSaveData();
    if (!rounds.levelData.contains(round)) return;
    std::vector<int>& list = rounds.levelData[round].cacheLev;
    if (std::ssize(list) >= TableSize() - 1) return;
    // The position comes from the current round, which need not be the round being filled, so it
    // is clamped to this list. New rows go in there in table order: a list of 2, 3, 4 at index 1
    // that gains 5 and 6 becomes 2, 5, 6, 3, 4.
    auto at = static_cast<size_t>(std::clamp<int64_t>(GetCurRoundIndex(), 0, std::ssize(list)));
    for (const auto& row : Table()) {
        if (row->id == kTutorialLevel || std::ranges::count(list, row->id) > 0) continue;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at++), row->id);
    }
    LogManager::Log(fmt::format("同步第{}轮至最新关卡", round));
}

void LevelController::CheckRoundata() {
    const int round = GetCurRound();
    // The next round is prepared before the current one can end, so its entry exists when the
    // round number moves on. With 100 rows, round 2 is made at level 95, where 5 remain, and
    // entered at level 101.
    if (CurRoundRemain() <= kRoundsPreparedAhead) AddRound(round + 1);
    if (IsMaxLevel()) ++playerSaveData().cur_round;
    if (round > 1) SyncLev(round);
    levelRoundSaveData().SaveData();
}

void LevelController::AddCurRoundIndex() {
    // Without an entry there is nothing to count: in round 1 the level number alone carries the
    // position.
    RoundData* entry = RoundEntry();
    if (!entry) return;
    ++entry->roundLevIndex;
    levelRoundSaveData().SaveData();
}

RoundData& LevelController::GetRoundata() {
    // A save that lost the entry of its round gets it back rather than failing on every question.
    if (RoundData* entry = RoundEntry()) return *entry;
    LogManager::LogWarning(fmt::format("第{}轮缺少关卡数据，重新生成", GetCurRound()));
    AddRound(GetCurRound());
    levelRoundSaveData().SaveData();
    return *RoundEntry();
}

int LevelController::SetLastIndex() {
    RoundData* entry = RoundEntry();
    if (!entry || entry->cacheLev.empty()) return 0;
    entry->roundLevIndex = static_cast<int>(entry->cacheLev.size()) - 1;
    return entry->cacheLev.back();
}
