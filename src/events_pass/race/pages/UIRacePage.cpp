/*
 * Runs the race page from opening to the decided standings. Each opening lays out the marks, then
 * starts a task that brings the ranking up to date, sets up the balloons and moves them. If the
 * race turns out to be decided, the standings stay for a moment under a screen block before the
 * result sequence takes over. The countdown closes the page at the day's end unless a result is
 * still owed.
 */
#include "events_pass/race/pages/UIRacePage.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Random.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/race/pages/UIRaceTipsPage.h"
#include "foundation/language/LanguageManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIRacePage);
REGISTER_COMPONENT(UIRaceTipsPage);

namespace {

constexpr int kTitleText = 9304;
/// The most that a balloon waits before it flies in, in seconds.
constexpr float kMostFlyInDelay = 0.4f;
/// How long the decided standings show before the result, in seconds.
constexpr float kStandingsSeconds = 1;

}  // namespace

void UIRacePage::InitEvent() {
    tipsBtn = Child<AButton>("Top/TipsBtn");
    closeBtn = Child<AButton>("Top/CloseBtn");
    titleText2 = Child<Label>("Title/Top2/Text");
    countDownText = Child<CountdownLabel>("Title/Time");
    raceUsersItems = Child("Users")->GetAllInChildren<RaceUsersItem>(true);
    verticalLayoutGroup = Child("Users/Points");
    for (int i = 1; i <= RaceController::LevelDuration; ++i)
        points.push_back(Child(fmt::format("Users/Points/P{}", i)));
    bubbleItemReward = Child<BubbleItemReward>("Top/BubbleItemReward2");
    resultObj = Child("Result");
    resultMask = Child<Image>("Result/Mask");
    resultRankRect = Child("Result/Rank");
    for (int i = 0; i < kPlaces; ++i) resultRanks[i] = Child(fmt::format("Result/Rank/Rs/R{}", i + 1));
    resultText = Child<Label>("Result/Rank/Text");
    resultConfetti = Child("Result/Confetti");

    bubbleItemReward->node->SetActive(false);
    resultObj->SetActive(false);
    tipsBtn->SetClickCallback([] { Pages().PushView(UIConfig::UIRaceTipsPage); });
    closeBtn->SetClickCallback([this] { Close(); });
    int place = 0;
    for (Ref<AButton>* rewardBtn : {&r1Btn, &r2Btn, &r3Btn}) {
        // The place is raised before the callback copies it, so the three buttons keep 1, 2 and 3
        // and each asks for its own reward.
        const Ref<AButton> button = *rewardBtn = Child<AButton>(fmt::format("BgTop/R{}Btn", ++place));
        button->SetClickCallback([this, button, place] {
            bubbleItemReward->Play(RaceController::instance().GetRewardInfo(place), button->node->Position());
        });
    }
}

void UIRacePage::InitView() {
    // An opening without race data falls back to the plain standings.
    vo = Data().Is<UIRacePageVo>() ? Data().As<UIRacePageVo>() : UIRacePageVo{};
    // The marks need their final positions before the balloons measure their heights against them.
    Canvas::LayOut(*verticalLayoutGroup);
    // Opening again drops a task still under way, so two of them never move the same balloons.
    racers.Cancel();
    racers = Tasks::Start(this, UpdateRacers());
    const RaceController& race = RaceController::instance();
    titleText2->SetText(Localised(kTitleText, race.GetRaceEndLevel()));
    // The day's end closes the page, unless it has a won race still to pay.
    countDownText->StartCountdown(race.GetLastTimeStamp(), [this] {
        if (!RaceController::instance().IsResultOwed()) Close();
    });
}

void UIRacePage::Close() {
    UIBase::Close();
    // The callback is emptied before it runs, so closing a second time, even from inside it, does
    // not call it again.
    if (vo.OnClosed) std::exchange(vo.OnClosed, nullptr)();
}

Task UIRacePage::UpdateRacers() {
    RaceController& race = RaceController::instance();
    // UpdateRank marks who has finished, so it has to come before the completion check below.
    race.UpdateRank();
    co_await PhysicsStep();
    // A decided race overrides the state the page was opened with, so balloons then rise to their
    // marks instead of flying in.
    if (race.CheckRaceComplete()) vo.state = UIRacePageVo::kResult;
    for (const Ref<RaceUsersItem>& item : raceUsersItems) {
        item->Init(points);
        if (vo.state == UIRacePageVo::kJustJoined) {
            item->PlayStartMove(Random::Range(0.0f, kMostFlyInDelay));
        } else {
            item->MoveToTarget();
        }
    }
    if (vo.state != UIRacePageVo::kResult) co_return;
    Bus().Publish(EventId_ScreenBlock);
    co_await Seconds(kStandingsSeconds);
    Bus().Publish(EventId_ScreenUnblock);
    // The result runs as a task of its own, outside the handle that InitView cancels.
    Tasks::Start(this, PlayResult());
}
