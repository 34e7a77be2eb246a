/*
 * Carries out steps of the game's start-up: ordering the levels, asking the server for the time,
 * copying constants, recording the launch and prefetching an asset. OrderLevels and CopyConstants
 * read ConfigData and leave their results in GlobalConfig, so the tables must be loaded before
 * either runs. FetchServerTime and Prefetch wait on callbacks through a shared optional, where
 * empty means still pending. NoteLaunch changes the player's save in memory and writes it once at
 * its end.
 */
#include "gameplay/startup/StartUpSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "foundation/assets/AdrResManager.h"
#include "foundation/core/Extensions.h"
#include "foundation/net/NetManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerUtil.h"
#include "platform/analytics/GameTrackEvent.h"

namespace StartUpSteps {
namespace {

constexpr float kServerTimeWaitSeconds = 5;

std::string NowAsText() {
    return TimerUtil::GetDateTimeFormatJson(TimerUtil::GetFromTimeStamp(TimerUtil::GetTimeStamp()));
}

/// False when the answer could not be read.
bool TakeServerTime(const std::string& answer) {
    try {
        // A missing data field is logged and still returns true, with no server time set. An
        // exception while reading ends in the catch below and gives false.
        const Json data = ParseJson(answer).value("data", Json());
        data.is_null() ? LogManager::LogWarning("服务器时间响应中没有 data 字段")
                       : TimerUtil::SetServerTimeStamp(JsonMapper::To<ServerTimeData>(data).time);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("解析服务器时间时发生错误: ") + error.what());
        return false;
    }
}

void CountLoginDay(PlayerSaveData& player) {
    // By the calendar, since a day has 23 or 25 hours when the clocks change.
    const int64_t last = Text::ParseNumber<int64_t>(player.last_login_time).value_or(0);
    const int64_t today = TimerUtil::GetCurrentDateStamp();
    // Returns on a second launch the same day, and also when the clock was set back before the
    // last login. A last of 0 means no readable earlier login, so that launch counts.
    if (last != 0 && today < TimerUtil::AddLocalDays(last, 1)) return;
    // With a last login on Monday, a streak of 4 becomes 5 on Tuesday but restarts at 1 on
    // Wednesday, two calendar days on.
    const bool missedADay = last > 0 && today >= TimerUtil::AddLocalDays(last, 2);
    player.last_login_time = std::to_string(today);
    player.total_login_day = SaturatingAdd(player.total_login_day, 1);
    player.continuous_login_day = missedADay ? 1 : SaturatingAdd(player.continuous_login_day, 1);
    LogManager::Log(fmt::format("登录天数：{}", player.total_login_day));
    LogManager::Log(fmt::format("连续登录天数：{}", player.continuous_login_day));
}

}  // namespace

void OrderLevels() {
    std::vector<Checked<Game_LevelCfg>>& levels = ConfigData::game_level->GetAllNoSort();
    const std::vector<int>& order = BMSConfig::data.LEVEL_IDS;
    const auto idOf = [](const Checked<Game_LevelCfg>& level) { return level->id; };
    // The remote order must have as many entries as the table and match its ids one for one. A
    // missing, extra or unknown id drops the whole order and keeps the local one.
    GlobalConfig::isUseRemote = !order.empty() && std::ranges::is_permutation(order, levels, {}, {}, idOf);
    LogManager::Log(GlobalConfig::isUseRemote ? "使用远程关卡配置" : "使用本地关卡配置");
    for (size_t i = 0; GlobalConfig::isUseRemote && i < order.size(); ++i) {
        // The slot decides the new id: for an order of {3, 1, 2}, the row looked up as 3 goes into
        // slot 0 and gets id 1.
        levels[i] = ConfigData::game_level->GetById(order[i]);
        levels[i]->id = static_cast<int>(i) + 1;
        LogManager::Log(fmt::format("[{} : {}],", levels[i]->id, levels[i]->template_path));
    }
    // The sort works on this copy of the list, so the table's own sequence stays as it is.
    GlobalConfig::LevelCfgs = levels;
    std::ranges::sort(GlobalConfig::LevelCfgs, {}, idOf);
}

Task FetchServerTime() {
    // The callbacks share ownership of the result, so an answer that comes after the timeout still
    // has somewhere to write.
    const auto succeeded = std::make_shared<std::optional<bool>>();
    NetManager::instance->RequestServerTime(
        [succeeded](const std::string& answer) { *succeeded = TakeServerTime(answer); },
        [succeeded](const std::string&) {
            LogManager::LogWarning("获取服务器时间失败");
            *succeeded = false;
        });
    // The timeout is tested first because the optional may be read only once it holds a value.
    if (!co_await Until([succeeded] { return succeeded->has_value(); }, kServerTimeWaitSeconds)) {
        LogManager::LogWarning("获取服务器时间超时");
    } else if (!**succeeded) {
        LogManager::LogWarning("获取服务器时间过程中出现错误");
    }
    LogManager::LogWarning("[Server DateTime.Now]" +
                           TimerUtil::GetDateTimeFormatJson(TimerUtil::GetLocalServerDateTime()));
    LogManager::LogWarning("[Local DateTime.Now]" + NowAsText());
}

void CopyConstants() {
    const auto constants = ConfigData::game_const->GetById(1);
    // spareSlot_info needs at least two entries, the default first and the maximum second.
    GlobalConfig::DefaultSpareSlotNum = constants->spareSlot_info.at(0);
    GlobalConfig::MaxSpareSlotNum = constants->spareSlot_info.at(1);
    GlobalConfig::Rotate_Info = constants->rotate_info;
    GlobalConfig::Scale_Info = constants->scale_info;
    GlobalConfig::HingeJoint_Info = constants->hingeJoint_info;
}

void NoteLaunch() {
    PlayerSaveData& player = Saved<PlayerSaveData>();
    if (!Prefs::HasKey("device_active")) {
        Prefs::SetString("device_active", "1");
        player.first_login_time = std::to_string(TimerUtil::GetTimeStamp());
        GameTrackEvent::OnUserEventSetOnce({{"first_login_time", NowAsText()}});
    }
    // Runs before the properties below are sent, so that they carry today's counts.
    CountLoginDay(player);
    GameTrackEvent::OnUserEventSetOnce({{"account_gm", GlobalConfig::isGM}});
    GameTrackEvent::OnUserEventSetOnce({{"channel", ToInt(GlobalConfig::Channel)}});
    GameTrackEvent::OnUserEventSet({{"last_login_time", NowAsText()},
                                    {"total_login_day", player.total_login_day},
                                    {"continuous_login_day", player.continuous_login_day}});
    GameTrackEvent::OnUserEventSetOnce({{"video_id", GlobalConfig::Douyin_GroupID}});
    // Drawn only while the uid is empty, so a saved one stays the same on later launches.
    if (player.uid.empty()) player.uid = std::to_string(Random::Range(1000, 9999));
    // In one save with the mark of the first launch, which any other flush would otherwise take along alone.
    player.SaveData();
}

// The callbacks capture the shared result and not the object, so the load may end after the
// Prefetch is gone.
Prefetch::Prefetch(std::string assetKey) : key(std::move(assetKey)) {
    AdrResManager::LoadAssetAsync(
        key, [loaded = loaded](const std::shared_ptr<Asset>&) { *loaded = true; },
        [loaded = loaded] { *loaded = false; });
}

// Reads the key after the wait, so the Prefetch must outlive this task. Call it once for each
// Prefetch: every call that finds a successful load releases the asset, and a failed load releases
// nothing.
Task Prefetch::Finish(std::string logLine) {
    co_await Until([loaded = loaded] { return loaded->has_value(); });
    LogManager::LogWarning(logLine + (**loaded ? "Succeeded" : "Failed"));
    if (**loaded) AdrResManager::Release(key);
}

}  // namespace StartUpSteps
