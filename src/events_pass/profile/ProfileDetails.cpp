// What the profile can tell of the player beyond the name: the picture, since when they play, where and how far.
// No page shows these yet.
#include "engine/core/Text.h"
#include "events_pass/profile/ProfileController.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/DateTime.h"

namespace {

/// "Unknown region".
constexpr int kNoRegionText = 8012;

}  // namespace

std::string ProfileController::Head() const { return SkinController::instance().CurrentSkinIconPath(); }

std::string ProfileController::LoignT() const {
    const auto seconds = Text::ParseNumber<int64_t>(Saved<PlayerSaveData>().first_login_time).value_or(0);
    return FormatDateTime(ToLocalTime(seconds), "MM/yyyy");
}

std::string ProfileController::Country() const {
    const auto region = ConfigData::game_ranking->GetById(Saved<PlayerSaveData>().areaId, false);
    const int text = region ? region->language_id : kNoRegionText;
    return ConfigData::game_language->GetById(text, false) ? LanguageManager::GetLanguageTxt(text) : std::string();
}

int ProfileController::CurLev() const { return Saved<PlayerSaveData>().level; }
