/*
 * Serves settings from two sources and keeps the box slots still to come. The list getters choose
 * at each call between the remote data and a row of the global table, so that table must be loaded
 * before a call made without a successful fetch. Slot shapes pass through one shared map, and the
 * lookups log a bad key and return a fallback.
 */
#include "foundation/settings/GlobalConfig.h"

#include "engine/core/Application.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/tables/ConfigData.h"

namespace {

const std::vector<int>& RemoteOrRow(const std::vector<int>& remote, int row) {
    return BMSConfig::IsReceiveBmsSucess() ? remote : ConfigData::game_global->GetById(row)->d1;
}

}  // namespace

// Copied once during static initialisation, so a later change to the application's version does
// not show here.
std::string GlobalConfig::AppVersion = Application::Get().version;

const std::vector<int>& GlobalConfig::SpecialScrews() { return RemoteOrRow(BMSConfig::data.SPECIAL_SCREWS, 2); }
const std::vector<int>& GlobalConfig::PuzzleConfig() { return RemoteOrRow(BMSConfig::data.PUZZLE, 3); }
const std::vector<int>& GlobalConfig::InterInfo() { return RemoteOrRow(BMSConfig::data.INTER_INFO, 4); }
const std::vector<int>& GlobalConfig::Review() { return RemoteOrRow(BMSConfig::data.REVIEW, 5); }
const std::vector<int>& GlobalConfig::SystemLevel() { return RemoteOrRow(BMSConfig::data.SYSTEM_LEVEL, 6); }
const std::vector<int>& GlobalConfig::Transparent() { return RemoteOrRow(BMSConfig::data.TRANSPARENT, 7); }

const std::vector<float>& GlobalConfig::FocusInfo() {
    return BMSConfig::IsReceiveBmsSucess() ? BMSConfig::data.FOCUS_INFO : ConfigData::game_global->GetById(8)->d2;
}

Checked<Game_LevelCfg> GlobalConfig::GetLevelCfg(int id) {
    for (const Checked<Game_LevelCfg>& level : LevelCfgs) {
        if (level->id == id) return level;
    }
    FerolinLogger::LogWarning("不存在LevelCfg", std::to_string(id));
    return nullptr;
}

void GlobalConfig::EnqueueMatchSlot(MatchColorType colorType, MatchShapeType shapeType) {
    matchSlotDic[colorType].push_back(shapeType);
}

// Takes from the back: after Common and then Star are queued for a colour, the calls give Star,
// Common, and then the logged fallback.
MatchShapeType GlobalConfig::DequeueMatchSlot(MatchColorType colorType) {
    if (!matchSlotDic.contains(colorType)) {
        LogManager::LogError(fmt::format("配置信息错误，没有色值为 {} 的空槽信息", EnumName(colorType)));
        return MatchShapeType::Common;
    }
    std::vector<MatchShapeType>& shapes = matchSlotDic[colorType];
    const MatchShapeType last = shapes.back();
    shapes.pop_back();
    // Dropping the emptied colour makes the contains() test above enough to keep back() off an
    // empty list.
    if (shapes.empty()) matchSlotDic.erase(colorType);
    return last;
}

int GlobalConfig::GetMatchSlotNum() {
    size_t count = 0;
    for (const auto& [color, shapes] : matchSlotDic) count += shapes.size();
    return static_cast<int>(count);
}

MatchColorType LevelGlobal::GetMatchColorType(int index) {
    // Counts from 0, whereas a level row's match_indexs count from 1. The fallback is xx1 whatever
    // the palette holds.
    if (index >= 0 && index < std::ssize(MatchColorTypeList)) return MatchColorTypeList[static_cast<size_t>(index)];
    FerolinLogger::LogError("Level", fmt::format("匹配颜色错误：{}", index));
    return MatchColorType::xx1;
}
