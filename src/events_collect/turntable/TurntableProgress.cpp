// The turntable's records: the prizes won in each wheel's cycle, its spins and boxes, the repeat protection and the
// free spins that won levels earn.
#include <algorithm>

#include "events_collect/turntable/TurntableController.h"
#include "foundation/saves/DataSaveManager.h"
#include "gameplay/progress/LevelController.h"
#include "ui/badges/RedPointController.h"

namespace {

/// A won wheel prize sits out this many draws, while the player has won at most this many levels more (+1).
constexpr int kGuaranteNum = 3, kGuaranteLevels = 4;
/// A won box prize sits out this many box draws, at any level.
constexpr int kGuaranteBoxNum = 5, kGuaranteBoxLevel = 99999;

}  // namespace

const TurntableController::Prizes* TurntableController::GetTurntablCfgsByType(int type) const {
    // Uses find so that asking for an unknown wheel adds no entry. The pointer leads into the
    // member map, so don't keep it across Init, which replaces the map.
    const auto found = turntableCfgDic.find(type);
    return found == turntableCfgDic.end() ? nullptr : &found->second;
}

const TurntableController::BoxPrizes* TurntableController::GetTurntablBoxCfgsByType(int type) const {
    const auto found = turntableBoxCfgDic.find(type);
    return found == turntableBoxCfgDic.end() ? nullptr : &found->second;
}

std::vector<int> TurntableController::GetCollectTurntableIdList(int type) const {
    return Data().collectIdDic.ValueOr(type, {});
}

bool TurntableController::IsCollected(int type, int id) const {
    return std::ranges::count(GetCollectTurntableIdList(type), id) > 0;
}

bool TurntableController::IsAllCollected(int type) const {
    const Prizes* prizes = GetTurntablCfgsByType(type);
    // Compares counts, not ids, which holds because Collect records a prize only if it is not yet
    // in the list. A wheel without rows gives 0 >= 0 and counts as finished, so no spin is drawn
    // from it.
    return GetCollectTurntableIdList(type).size() >= (prizes ? prizes->size() : 0);
}

void TurntableController::ClearCollectTurntableIdsDic() {
    // Spin totals and opened boxes stay, so progress towards the next box carries over into the
    // new cycle.
    Data().collectIdDic.clear();
    Data().SaveData();
}

int TurntableController::GetProgressInt(int type) const { return Data().progressDic.ValueOr(type, 0); }

float TurntableController::GetProgress(int type) const {
    // 7 spins give 7 % 5 = 2, a fill of 0.4. At 5 spins the result is 0, so a full bar has to come
    // from IsRewardBox.
    return static_cast<float>(GetProgressInt(type) % kSpinsPerBox) / kSpinsPerBox;
}

bool TurntableController::IsRewardBox(int type) const {
    const int spins = GetProgressInt(type);
    // Due just while the total stands on a multiple of 5. CollectBox records the total at which it
    // opened, so 10 spins yield one box however often this is asked.
    return spins > 0 && spins % kSpinsPerBox == 0 &&
           std::ranges::count(Data().boxCollectDic.ValueOr(type, {}), spins) == 0;
}

void TurntableController::AddCurrentProgress(int num) {
    TurntableSaveData& data = Data();
    data.currentProgress += num;
    // Testing maxProgress first keeps the remainder from dividing by zero. With 3 wins a spin,
    // totals of 3 and 6 set the flag, while 4 and 5 leave it as it was.
    if (data.maxProgress > 0 && data.currentProgress >= data.maxProgress &&
        data.currentProgress % data.maxProgress == 0) {
        data.isAutoPop = true;
    }
    data.SaveData();
    UpdateRedPoint();
}

void TurntableController::FillCurrentProgress() {
    TurntableSaveData& data = Data();
    data.isFree = data.isAutoPop = true;
    // IsFree compares these two numbers, so this line is what gives the spin. It sets the count
    // rather than adding to it.
    data.currentProgress = data.maxProgress;
    data.SaveData();
    UpdateRedPoint();
}

int TurntableController::GetRemainProgress() const { return std::max(0, Data().maxProgress - Data().currentProgress); }

bool TurntableController::IsFree() const { return Data().currentProgress >= Data().maxProgress; }

// The flag alone is not enough: once the spins are used up the page stays shut even if the flag is
// still set.
bool TurntableController::IsAutoPop() const { return Data().isAutoPop && IsFree(); }

void TurntableController::SetAutoPop() {
    // Clears the flag, despite the name, and skips the save when there is nothing to clear.
    if (!Data().isAutoPop) return;
    Data().isAutoPop = false;
    Data().SaveData();
}

void TurntableController::UpdateRedPoint() const {
    Bus().Publish(RedPoint_Set, RedPoint::Event{RedPoint::Key::Turntable_Btn, IsFree(), 0});
}

void TurntableController::AddGuarante(int id) {
    // Won at level 10, a prize gets 3 counts and release level 14, replacing any older entry.
    // Nothing is saved here; Collect saves after the call.
    Data().guaranteDic[id] = {kGuaranteNum, LevelController::instance().LevelId() + kGuaranteLevels};
    FerolinLogger::Log(kTag, fmt::format("添加保底 id:{0}", id));
}

void TurntableController::AddGuaranteBox(int id) {
    Data().guaranteBoxDic[id] = {kGuaranteBoxNum, kGuaranteBoxLevel};
    FerolinLogger::Log(kTag, fmt::format("宝箱添加保底 id:{0}", id));
}

// Asking changes the records, so call it once per row and draw, never just to display something.
// The caller must save afterwards.
bool TurntableController::CheckGuarante(int id, bool isBox) {
    OrderedMap<TurntableGuaranteInfo>& guards = isBox ? Data().guaranteBoxDic : Data().guaranteDic;
    if (!guards.contains(id)) return false;
    TurntableGuaranteInfo& guard = guards[id];
    // With release level 14 the guard holds through level 15, as 14 >= 15 - 1. Three draws take
    // num from 3 to 0; the next one finds 0, drops the entry and lets the prize in.
    if (guard.releaseLevel >= LevelController::instance().LevelId() - 1 && guard.num > 0) {
        guard.num -= 1;
        FerolinLogger::Log(
            kTag, fmt::format("保底次数限制 id:{0}  num:{1}  releaseLevel:{2}", id, guard.num, guard.releaseLevel));
        return true;
    }
    guards.erase(id);
    FerolinLogger::Log(kTag, fmt::format("保底重置 id:{0}", id));
    return false;
}
