/*
 * Keeps the player's place in an endless chain of packs in one saved record, and grants each pack
 * as the chain moves on. Init has to run first, since it binds that record and reads the table and
 * box settings that the rest relies on. A free pack is granted directly and a bought one through a
 * callback from the shop; both end in PackTaken, which advances and saves before it signals
 * listeners. Opening the box is a separate step, left to the caller once the points reach the
 * target.
 */
#include "events_collect/supply/UnlimitSupplyController.h"

#include "engine/tween/Tweens.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/startup/GameManager.h"
#include "platform/analytics/GameTrackEvent.h"
#include "shop/purchase/ShopController.h"
#include "ui/badges/RedPointController.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"

namespace {

constexpr float kBadgeDelay = 1.5f;  // seconds of real time after start-up
constexpr const char* kScene = "UnlimitSupplyCharge";

}  // namespace

void UnlimitSupplyController::Init() {
    Bus().Register(EventId_NewDaily, this, [this] { OnSecondDay(); });
    Bus().Register(UnlimitSupple_Openpage, this, [this] { OpenUnlimitSupplyPage(); });
    data = &Saved<UnlimitSupplySaveData>();
    data->endTimeStamp = TimerUtil::GetZeroTimeStampDayOfWeek(kSaturday);
    // Only a record without a start time gets one here: Saturday 00:00 plus two days, which is
    // Monday 00:00.
    if (data->nextStartTime == 0) data->nextStartTime = data->endTimeStamp + kWeekendSeconds;
    data->ToLog("无尽补给数据");

    cfgList = ConfigData::game_unlimitsupply->GetAllNoSort();
    // The row count doubles as the last id, so the table's ids must run from 1 without gaps.
    maxSupplyId = static_cast<int>(cfgList.size());
    const std::vector<int>& box = ConfigData::game_const->GetById(1)->unlimitsupple_box_awrd;
    // The list holds the points per pack, the target, then the box's rewards. With 5 and 40 in
    // front, eight packs fill the box. The at() calls throw on a list shorter than two, so begin()
    // + 2 below never passes the end.
    SingleScore = box.at(0);
    totalScore = box.at(1);
    boxRewardInfoAry = Utils::GetRewardInfoByAry({box.begin() + 2, box.end()}).value_or(std::vector<RewardInfo>{});

    Tweens::DelayedCall(this, kBadgeDelay, [this] {
        // The flag is read when the delay ends, so a page opened in the meantime keeps the badge
        // off.
        Bus().Publish(RedPoint_Set, RedPoint::Event{RedPoint::Key::UnlimitSupplyBtn, !data->isOpenView, 0});
    }).SetRealTime();
}

bool UnlimitSupplyController::IsUnlock() { return GameManager::IsSystemUnlock(SystemUnlockType::UnlimitSupply); }

// The week is read off the clock at every ask, so that a run that goes on from Sunday into Monday opens.
void UnlimitSupplyController::RefreshPeriod() {
    const int64_t end = TimerUtil::GetZeroTimeStampDayOfWeek(kSaturday);
    // Saves only when the week has changed, as this runs at every ask.
    if (end == data->endTimeStamp) return;
    data->endTimeStamp = end;
    data->SaveData();
}

bool UnlimitSupplyController::IsOpen() {
    if (!IsUnlock()) return false;
    const int day = TimerUtil::GetCurrentDayOfWeek();
    if (day == kSaturday || day == kSunday) return false;
    RefreshPeriod();
    return data->endTimeStamp >= TimerUtil::GetTimeStamp();
}

int64_t UnlimitSupplyController::ActEndTimeStamp() {
    RefreshPeriod();
    return data->endTimeStamp;
}

// Positions past the last row fold into ids 13 to 30, so the table must hold those. With 30 rows,
// 31 gives 13, 48 gives 30 and 49 gives 13 again.
int UnlimitSupplyController::ConvertId(int checkId) const {
    if (checkId <= maxSupplyId) return checkId;
    return (checkId - (maxSupplyId + 1)) % kLoopLength + kLoopFirst;
}

UnlimitSupplyController::Row UnlimitSupplyController::GetSupplyInfo(int id) const {
    return ConfigData::game_unlimitsupply->GetById(ConvertId(id), true);
}

std::vector<RewardInfo> UnlimitSupplyController::GetRewardInfoByCfg(const Game_UnlimitSupplyCfg& cfg) {
    const auto shop = cfg.ShopId != 0 ? ConfigData::game_shop->GetById(cfg.ShopId, false) : nullptr;
    if (shop && shop->IsNotUseReawrd == 0) {
        return Utils::GetRewardInfo(shop->RewardType, shop->RewardAmount).value_or(std::vector<RewardInfo>{});
    }
    return Utils::GetRewardInfo(cfg.RewardType, cfg.RewardAmount).value_or(std::vector<RewardInfo>{});
}

std::vector<int> UnlimitSupplyController::GetAllShopId() const {
    std::vector<int> ids;
    for (int k = 0; k < kCards; ++k) {
        const auto row = ConfigData::game_unlimitsupply->GetById(ConvertId(data->curSupplyId + k), false);
        if (!row || row->ShopId == 0) continue;
        if (const auto shop = ConfigData::game_shop->GetById(row->ShopId, false)) ids.push_back(shop->id);
    }
    return ids;
}

void UnlimitSupplyController::TakeFreePack(int chest) {
    const auto row = GetCurSuppleInfo();
    if (!row) return;
    // Row and rewards are fetched before PackTaken moves the chain on, so what is granted and
    // shown belongs to the pack that was on offer.
    const std::vector<RewardInfo> rewards = GetRewardInfoByCfg(*row);
    RewardHelper::OnRewardSaveData(rewards, kScene);
    PackTaken();
    RewardHelper::OnRewardShowView(rewards, nullptr, nullptr, chest);
}

void UnlimitSupplyController::BuyCurrentPack() {
    const auto row = GetCurSuppleInfo();
    if (!row || row->ShopId == 0) return;
    const auto shop = ConfigData::game_shop->GetById(row->ShopId);
    if (!shop) return;
    // Nothing is granted or advanced here; a purchase that never reaches the callback leaves the
    // chain where it was.
    ShopController::instance().Buy(*shop, [this](const Game_ShopCfg& bought) { OnPackBought(bought); }, kScene);
}

// Runs inside the shop's grant, which then hands out the shop row's own rewards where it has them.
void UnlimitSupplyController::OnPackBought(const Game_ShopCfg& shop) {
    const auto row = GetCurSuppleInfo();
    // A grant of the row that comes when the chain no longer offers it pays only the shop row's rewards.
    if (!row || row->ShopId != shop.id) return;
    if (shop.IsNotUseReawrd == 1) {
        const std::vector<RewardInfo> rewards =
            Utils::GetRewardInfo(row->RewardType, row->RewardAmount).value_or(std::vector<RewardInfo>{});
        RewardHelper::OnRewardSaveData(rewards, kScene);
        RewardHelper::OnRewardShowView(rewards, nullptr, nullptr, shop.BoxId);
    }
    PackTaken();
}

// The chain moves on in the frame of the grant, so both are saved in one go.
void UnlimitSupplyController::PackTaken() {
    UpdateSupplyData();
    // The level is already raised here, so the first pack from level 0 reports 1.
    GameTrackEvent::TrackEvent("UnlimitPack_rewards", {{"rank_num", data->level}});
    onPackTaken();
}

void UnlimitSupplyController::UpdateSupplyData() {
    data->curSupplyId += 1;
    // Wraps to the row that ConvertId gives for the position after the last, so the pack offered
    // next is the one already shown ahead. The level is not wrapped and keeps counting.
    if (data->curSupplyId > maxSupplyId) data->curSupplyId = kLoopFirst;
    data->curScore = SaturatingAdd(data->curScore, SingleScore);
    data->level = SaturatingAdd(data->level, 1);
    data->SaveData();
}

// Does not test IsBoxDue, so the caller must. The rewards are added to the save but not shown.
void UnlimitSupplyController::OpenBox() {
    // Points above the target are lost.
    ResetSuppleScore();
    RewardHelper::OnRewardSaveData(boxRewardInfoAry, kScene);
}

void UnlimitSupplyController::ResetSuppleScore() {
    data->curScore = 0;
    data->SaveData();
}

void UnlimitSupplyController::OpenUnlimitSupplyPage() {
    Pages().PushView(UIConfig::UIGiftUnlimitSupplyPage, pageData);
    data->isOpenView = true;
    data->SaveData();
    // The flag just set turns the badge off, and because it is saved, the delayed call in Init
    // leaves it off after a restart.
    Bus().Publish(RedPoint_Set, RedPoint::Event{RedPoint::Key::UnlimitSupplyBtn, !data->isOpenView, 0});
}
