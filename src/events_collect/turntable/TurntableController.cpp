#include "events_collect/turntable/TurntableController.h"

#include <algorithm>

#include "foundation/events/GameGlobalEventConfig.h"
#include "foundation/saves/DataSaveManager.h"
#include "platform/analytics/GameTrackEvent.h"
#include "shop/purchase/ShopController.h"
#include "ui/badges/RedPointController.h"
#include "ui/reward/RewardHelper.h"

namespace {

constexpr const char* kScene = "Zhuanpan";
constexpr const char* kPath = "Purchase";

/// Where a spin's rewards come from, by how it was paid.
const char* SceneOf(int collectType) {
    switch (collectType) {
        case TurntableController::kEarned: return "Ad";
        case TurntableController::kBought: return "Purchase";
        default: return kScene;
    }
}

/// A row whose items and counts differ in length pays nothing rather than read past its counts.
template <class Row>
RewardHelper::Rewards RewardsOf(const Row& row, int multi) {
    RewardHelper::Rewards rewards =
        Utils::GetRewardInfo(row.RewardType, row.RewardAmount).value_or(RewardHelper::Rewards{});
    for (RewardInfo& reward : rewards) reward.count *= multi;
    return rewards;
}

/// The rows that protection leaves in the draw, asked from the last to the first. When it would leave none, the
/// draw goes by weight over them all, so that a spin always has a prize.
template <class Rows>
Rows Unprotected(const Rows& rows, const std::function<bool(int)>& isProtected) {
    Rows left = rows;
    for (size_t i = left.size(); i-- > 0;) {
        if (isProtected(left[i]->id)) left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return left.empty() ? rows : left;
}

}  // namespace

TurntableSaveData& TurntableController::Data() { return Saved<TurntableSaveData>(); }

void TurntableController::Init() {
    Data();
    turntableCfgDic = TurntableHelper::Group(*ConfigData::game_turntable);
    turntableBoxCfgDic = TurntableHelper::Group(*ConfigData::game_turntablebox);
    Bus().Register(Shop_BuyCharge, this, [this](const Payload& row) { OnBuyCharge(row); });
    UpdateRedPoint();
}

// A spin bought while the page is away is still the player's: it is granted here, and its reward page shows.
void TurntableController::OnBuyCharge(const Payload& row) {
    if (specialWheelShown || !row.Is<ShopController::Row>() || row.As<ShopController::Row>()->id != kSpecialShopId) {
        return;
    }
    const TurntableCollectArgs result = Collect(kSpecial, 1, kBought);
    if (result.isSuccess) result.showAction();
}

TurntableCollectArgs TurntableController::Collect(int type, int multi, int collectType) {
    TurntableCollectArgs result;
    result.type = type;
    // A bought spin is paid already, so a wheel that has nothing left starts over for it.
    if (collectType == kBought && IsAllCollected(type)) ClearCollectTurntableIdsDic();
    const Prizes* prizes = GetTurntablCfgsByType(type);
    if (!prizes || IsAllCollected(type)) {
        FerolinLogger::Log(kTag, "已经全部领取了！");
        return result;
    }
    Bus().Publish(EventID_Turntable_RollStart);
    GameTrackEvent::TrackEvent("Zhuanpan", {{"type", collectType == kBought ? 2 : 1}});

    Prizes open;
    std::ranges::copy_if(*prizes, std::back_inserter(open),
                         [&](const auto& row) { return !IsCollected(type, row->id); });
    const Prizes candidates = Unprotected(open, [this](int id) { return CheckGuarante(id, false); });

    Checked<Game_TurntableCfg> prize;
    TurntableSaveData& data = Data();
    if (data.totalCollectNum == 0) {
        const auto first = std::ranges::find(candidates, 1, [](const auto& row) { return row->id; });
        if (first != candidates.end()) prize = *first;
    }
    if (!prize) prize = TurntableHelper::Draw(candidates, kTag);

    const RewardHelper::Rewards rewards = RewardsOf(*prize, multi);
    RewardHelper::OnRewardSaveData(rewards, SceneOf(collectType), kPath);
    data.collectIdDic[type].push_back(prize->id);
    data.progressDic[type] += 1;
    if (prize->Guarante == 1) AddGuarante(prize->id);
    data.totalCollectNum += 1;
    data.currentProgress = std::max(0, data.currentProgress - data.maxProgress);
    data.SaveData();
    UpdateRedPoint();

    result.isSuccess = true;
    result.id = prize->id;
    result.showAction = [rewards, boxId = prize->BoxId] {
        RewardHelper::OnRewardShowView(
            rewards, [] { Bus().Publish(EventID_Turntable_RollRewardStart); },
            [] { Bus().Publish(EventID_Turntable_RollRewardEnd); }, boxId);
    };
    return result;
}

TurntableBoxCollectArgs TurntableController::CollectBox(int type) {
    TurntableBoxCollectArgs result;
    result.type = type;
    const BoxPrizes* rows = GetTurntablBoxCfgsByType(type);
    if (!rows || rows->empty()) return result;
    const BoxPrizes candidates = Unprotected(*rows, [this](int id) { return CheckGuarante(id, true); });
    const Checked<Game_TurntableBoxCfg> prize = TurntableHelper::Draw(candidates, kTag);

    const RewardHelper::Rewards rewards = RewardsOf(*prize, 1);
    RewardHelper::OnRewardSaveData(rewards, kScene, kPath);
    TurntableSaveData& data = Data();
    data.boxCollectDic[type].push_back(GetProgressInt(type));
    if (prize->Guarante == 1) AddGuaranteBox(prize->id);
    data.totalCollectNum += 1;
    data.SaveData();

    result.isSuccess = true;
    result.id = prize->id;
    result.showAction = [rewards, boxId = prize->BoxId] {
        RewardHelper::OnRewardShowView(rewards, nullptr, [] { Bus().Publish(EventID_Turntable_RollRewardEnd); }, boxId);
    };
    return result;
}
