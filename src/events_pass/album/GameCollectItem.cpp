#include "events_pass/album/GameCollectItem.h"

#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"

REGISTER_COMPONENT(GameCollectItem);

namespace {

constexpr int kPercentText = 5002;

}  // namespace

void GameCollectItem::Init() {
    const auto row = GlobalConfig::GetLevelCfg(LevelController::instance().GetRealLevId());
    // The album's pictures are the levels' own icons; a level without one has nothing to fill.
    node->SetActive(row && !row->icon2_path.empty() && picture && picture->sprite);
    SetProgress(0);
}

void GameCollectItem::SetProgress(float fraction) {
    if (mask) mask->fillAmount = fraction;
    if (progressText) progressText->SetText(Localised(kPercentText, static_cast<int>(fraction * 100)));
}
