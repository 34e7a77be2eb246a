/*
 * Draws the week and plays the collection of finished tasks. UpdateUI hands the rows to the
 * scroller, whose items count up and publish a TaskCollect event when their goal is met. Each
 * event joins a queue, and PlayTaskCollect takes one at a time: it runs the callback that books
 * the points, flies them to the bar, then lets the bar grow and the row redraw. InitEvent has to
 * come before UpdateUI, since it finds the nodes that the other methods use.
 */
#include "events_collect/weekly/pages/UIWeeklyTaskPage.h"

#include "engine/tween/Tweens.h"
#include "events_collect/weekly/WeeklyTaskController.h"
#include "events_collect/weekly/pages/UIWeeklyTaskTipsPage.h"
#include "events_collect/weekly/pages/WeeklyTaskBoxItem.h"
#include "events_collect/weekly/pages/WeeklyTaskScroller.h"
#include "foundation/saves/StoreDataService.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIWeeklyTaskPage);
REGISTER_COMPONENT(UIWeeklyTaskTipsPage);

namespace {

constexpr char kFirstOpenKey[] = "weekly_task_first_open";
constexpr float kBarSeconds = 0.25f;
constexpr float kScrollSeconds = 0.1f;
/// Between the task's tick and the flight of its points.
constexpr float kBeforeFlightSeconds = 0.2f;

}  // namespace

void UIWeeklyTaskPage::InitEvent() {
    Bus().Register(EventID_WeeklyTask_TaskCollect, this,
                   [this](const Payload& info) { OnTaskCollect(info.As<WeeklyTaskCollectInfo>()); });
    Bus().Register(EventID_WeeklyTask_UpdateBoxProgress, this, [this] { OnUpdateBoxProgress(); });
    weeklyTaskBoxes = node->GetAllInChildren<WeeklyTaskBoxItem>(true);
    progressImg = Child<Image>("Panel/Top/Progress/Forward");
    progressText = Child<Label>("Panel/Top/Progress/Num");
    progressTarget = Child("Panel/Top/Progress/Target");
    timeText = Child<CountdownLabel>("Panel/Time/Time");
    scroller = Child<WeeklyTaskScroller>("Panel/Scroll View");
    tipsObj = Child("Panel/NoTips");
    uiFly = Child<UIFly>("Panel/UIFly");
    tipsBtn = Child<AButton>("Panel/TipsBtn");
    closeBtn = Child<AButton>("Panel/CloseBtn");
    BubbleItemReward = Child<::BubbleItemReward>("Panel/BubbleItemReward3");
    BubbleItemReward->Close();
    uiFly->node->SetActive(false);
    tipsBtn->SetClickCallback([] { Pages().PushView(UIConfig::UIWeeklyTaskTipsPage); });
    closeBtn->SetClickCallback([this] { Close(); });
}

void UIWeeklyTaskPage::InitView() {
    if (StoreDataService::GetString(kFirstOpenKey).empty()) {
        // Kept at once, so that a game killed after this first look does not count it again.
        StoreDataService::SetString(kFirstOpenKey, "1");
        StoreDataService::SaveDatas();
        GameTrackEvent::TrackEvent("WeeklyTask");
    }
    UpdateUI();
}

void UIWeeklyTaskPage::Close() {
    UIBase::Close();
    if (!Data().Is<UIVo>()) return;
    // Runs after the base has closed the page, and only when the page was opened with a UIVo.
    if (const Action onClosed = Data().As<UIVo>().OnClosed) Guarded(onClosed);
}

void UIWeeklyTaskPage::UpdateUI() {
    WeeklyTaskController& model = WeeklyTaskController::instance();
    model.ClearRedPoint();
    UpdateWeeklyTaskBoxes();
    UpdateBoxProgress(false);
    // The page closes itself when the week ends, so it does not go on showing the old tasks.
    timeText->StartCountdown(model.GetWeeklyZeroStampEnd(), WhileAlive([this] { Close(); }));
    const std::vector<WeeklyTaskInfo>& tasks = model.GetWeeklyTaskInfos();
    // A full bar hides the list even when tasks remain, as further points would be cut off at the
    // maximum.
    const bool nothingToShow = tasks.empty() || model.IsFillBoxProgress();
    tipsObj->SetActive(nothingToShow);
    scroller->node->SetActive(!nothingToShow);
    if (nothingToShow) return;
    std::vector<WeeklyTaskItemData> items;
    for (int i = 0; i < std::ssize(tasks); ++i) items.push_back({i, tasks[i].id, true});
    scroller->UpdateData(items);
    scroller->SetPosition(0);
}

void UIWeeklyTaskPage::UpdateWeeklyTaskBoxes() {
    for (const Ref<WeeklyTaskBoxItem>& box : weeklyTaskBoxes) box->Init();
}

void UIWeeklyTaskPage::UpdateBoxProgress(bool anim) {
    const int end = WeeklyTaskController::instance().GetBoxProgress();
    // An older run would go on writing its own values to the bar.
    tween.Kill();
    if (anim) {
        tween = Tweens::Value(this, static_cast<float>(lastBoxProgress), static_cast<float>(end), kBarSeconds,
                              [this](float value) { ShowBoxProgress(value, false); })
                    .OnComplete([this] { UpdateWeeklyTaskBoxes(); });
    } else {
        ShowBoxProgress(static_cast<float>(end), true);
    }
    // Holds the goal of the run, not the value on screen: a run from 20 to 35 that is cut short at
    // 28 is followed by one that starts at 35.
    lastBoxProgress = end;
}

void UIWeeklyTaskPage::ShowBoxProgress(float value, bool whole) {
    const int max = WeeklyTaskController::GetMaxBoxProgress();
    // At 30 of 100 the share is 0.3, so on a bar 400 wide the target stands at 120.
    const float share = value / static_cast<float>(max);
    progressImg->fillAmount = share;
    const std::string shown = whole ? std::to_string(static_cast<int>(value)) : fmt::format("{:.0f}", value);
    progressText->SetText(fmt::format("{}/{}", shown, max));
    const float width = progressTarget->Parent()->Size().x;
    progressTarget->SetAnchoredPosition({share * width, 0});
}

void UIWeeklyTaskPage::OnTaskCollect(const WeeklyTaskCollectInfo& info) {
    taskCollectInfoQueue.push(info);
    Tasks::Start(this, PlayTaskCollect());
}

// A collection queued in a week that has since turned belongs to no task any more, and is dropped.
Task UIWeeklyTaskPage::PlayTaskCollect() {
    // Events that come during a flight stay in the queue and end their own run here; the run in
    // progress starts the next one when it is done.
    if (taskCollectInfoQueue.empty() || isTaskCollectPlay) co_return;
    isTaskCollectPlay = true;
    // Copied, because the pop destroys the queue's element.
    const WeeklyTaskCollectInfo info = taskCollectInfoQueue.front();
    taskCollectInfoQueue.pop();
    if (info.round == WeeklyTaskController::instance().GetRound()) {
        Bus().Publish(EventId_ScreenBlock);
        scroller->UpdateSelection(info.index);
        scroller->ScrollTo(info.index, kScrollSeconds, WeeklyTaskScroller::Alignment::Middle);
        // Books the points before the flight, so that UpdateBoxProgress finds the new total when
        // they land.
        Guarded(info.collectCB);
        co_await Seconds(kBeforeFlightSeconds);
        uiFly->onOneStepComplete = [this, completeCb = info.completeCb] {
            UpdateWeeklyTaskBoxes();
            UpdateBoxProgress(true);
            if (completeCb) Guarded(completeCb);
        };
        const Vec3 start = info.startTran ? info.startTran->Position() : progressTarget->Position();
        uiFly->Play(start, progressTarget->Position());
        co_await Until([this] { return !uiFly->IsPlaying(); });
        Bus().Publish(EventId_ScreenUnblock);
    }
    // Has to be cleared before the next run starts, which would otherwise leave at once. The chain
    // ends on an empty queue.
    isTaskCollectPlay = false;
    Tasks::Start(this, PlayTaskCollect());
}
