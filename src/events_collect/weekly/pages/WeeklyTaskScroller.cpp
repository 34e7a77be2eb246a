/*
 * Shows the task rows and starts their collection. UpdateContent looks up the table row and asks
 * the scroller, through TakePlayAnim, whether this row may still count up. UpdateUI draws the row,
 * and at the end of a count-up CheckCollect publishes a finished task with callbacks for the page
 * to run. The scroller keeps its own copy of the row data, because the flag that a row has been
 * played lives there.
 */
#include "events_collect/weekly/pages/WeeklyTaskScroller.h"

#include "engine/tween/Tweens.h"
#include "events_collect/weekly/WeeklyTaskController.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"

REGISTER_COMPONENT(WeeklyTaskItem);
REGISTER_COMPONENT(WeeklyTaskScroller);

namespace {

constexpr float kCountUpSeconds = 0.5f;
/// "Level {0}", under the lock of a task that a later level opens.
constexpr int kLockText = 5001;

}  // namespace

void WeeklyTaskItem::UpdateContent(const WeeklyTaskItemData& itemData) {
    data = itemData;
    cfg = ConfigData::game_weeklytask->GetById(data.Id, false);
    const Ref<WeeklyTaskScroller> list = node->GetInParent<WeeklyTaskScroller>();
    // The flag is used up by the first read, so a row drawn again later appears with its number in
    // place.
    const bool playAnim = list ? list->TakePlayAnim(data.Index) : data.PlayAnim;
    UpdateUI(playAnim);
}

void WeeklyTaskItem::UpdateUI(bool playAnim) {
    if (!cfg) return;
    ResLoader::LoadSpriteAtlasItemProp(WhileAlive([this](const std::shared_ptr<SpriteAtlas>& atlas) {
        if (atlas && cfg) icon->sprite = atlas->GetSprite(cfg->Icon);
    }));
    WeeklyTaskController& model = WeeklyTaskController::instance();
    const bool unlocked = WeeklyTaskController::IsWeeklyTaskUnlock(*cfg);
    const WeeklyTaskInfo* info = model.GetTaskInfo(cfg->id);
    descText->SetText(WeeklyTaskController::GetWeeklyTaskDesc(*cfg));
    // A run left over from the row shown before would write its numbers here and could collect
    // under the new cfg.
    tween.Kill();
    const int curNum = info ? info->curNum : 0;
    const int maxNum = info ? info->maxNum : cfg->TargetNum;
    const bool collected = info && info->isCollect;
    // Rows drawn without the count-up do not reach CheckCollect, so the redraw after a collection
    // cannot publish it again.
    if (playAnim && curNum > 0 && !collected) {
        tween = Tweens::Value(this, 0, static_cast<float>(curNum), kCountUpSeconds, [this, maxNum](float value) {
                    ShowProgress(value, maxNum, false);
                }).OnComplete([this] { CheckCollect(); });
    } else {
        ShowProgress(static_cast<float>(curNum), maxNum, true);
    }
    rewardText->SetText(std::to_string(cfg->RewardQuality));
    state = !unlocked ? Locked : collected ? Collected : Open;
    completeObj->SetActive(state == Collected);
    rewardObj->SetActive(state == Open);
    lockObj->SetActive(state == Locked);
    if (state == Locked) lockText->SetText(Localised(kLockText, cfg->UnlockLevel));
}

void WeeklyTaskItem::ShowProgress(float value, int maxNum, bool whole) {
    progressImg->fillAmount = maxNum > 0 ? value / static_cast<float>(maxNum) : 0;
    // A value of 2.6 on the way up reads 3.
    const std::string shown = whole ? std::to_string(static_cast<int>(value)) : fmt::format("{:.0f}", value);
    progressText->SetText(fmt::format("{}/{}", shown, maxNum));
}

void WeeklyTaskItem::CheckCollect() {
    WeeklyTaskController& model = WeeklyTaskController::instance();
    const WeeklyTaskInfo* info = cfg ? model.GetTaskInfo(cfg->id) : nullptr;
    if (!info || info->curNum < info->maxNum || info->isCollect) return;
    // Taken by value, as this item may show another row by the time the page runs the callback.
    const int id = cfg->id;
    // The round lets the page drop the event if the week turns while it waits.
    Bus().Publish(
        EventID_WeeklyTask_TaskCollect,
        WeeklyTaskCollectInfo{data.Index, rewardObj, [id] { WeeklyTaskController::instance().CollectTask(id); },
                              WhileAlive([this] { UpdateUI(false); }), model.GetRound()});
}

float WeeklyTaskScroller::PositionOf(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper: return 0;
        case Alignment::Middle: return 0.5f;
        case Alignment::Lower: return 1;
    }
    return 0;
}

void WeeklyTaskScroller::UpdateData(const std::vector<WeeklyTaskItemData>& newItems) {
    items = newItems;
    RefreshData(std::vector<Payload>(items.begin(), items.end()));
}

bool WeeklyTaskScroller::TakePlayAnim(int index) {
    if (index < 0 || index >= std::ssize(items)) return false;
    return std::exchange(items[index].PlayAnim, false);
}

void WeeklyTaskScroller::ScrollTo(int index, float duration, Alignment alignment) {
    const Vec2 from = Offset();
    // Jumps to learn where the row would stand, then goes back, so that the tween has both ends.
    // At t 0.5 the list is midway between them.
    JumpTo(index, alignment);
    const Vec2 to = Offset();
    SetOffset(from);
    scrolling.Kill();
    scrolling = Tweens::Value(this, 0, 1, duration, [this, from, to](float t) {
                    SetOffset(from + (to - from) * t);
                }).SetEase(Ease::Linear);
}
