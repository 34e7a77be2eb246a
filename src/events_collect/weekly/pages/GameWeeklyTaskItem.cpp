/*
 * Fills a single task line from its table row and, when the task runs this week, from its saved
 * progress.
 */
#include "events_collect/weekly/pages/GameWeeklyTaskItem.h"

#include "events_collect/weekly/WeeklyTaskController.h"
#include "foundation/assets/ResLoader.h"

REGISTER_COMPONENT(GameWeeklyTaskItem);

void GameWeeklyTaskItem::Init(const Game_WeeklyTaskCfg& cfg) {
    // The sprite name is copied, since cfg is a reference and may be gone when the atlas arrives.
    ResLoader::LoadSpriteAtlasItemProp(WhileAlive([this, sprite = cfg.Icon](const std::shared_ptr<SpriteAtlas>& atlas) {
        if (atlas && icon) icon->sprite = atlas->GetSprite(sprite);
    }));
    const WeeklyTaskInfo* info = WeeklyTaskController::instance().GetTaskInfo(cfg.id);
    if (descText) descText->SetText(WeeklyTaskController::GetWeeklyTaskDesc(cfg));
    if (progressText) progressText->SetText(fmt::format("{}/{}", info ? info->curNum : 0, cfg.TargetNum));
    if (rewardText) rewardText->SetText(std::to_string(cfg.RewardQuality));
    // Locked wins over Collected.
    state = !WeeklyTaskController::IsWeeklyTaskUnlock(cfg) ? Locked : info && info->isCollect ? Collected : Open;
}
