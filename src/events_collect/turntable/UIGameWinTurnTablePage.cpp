/*
 * Runs the turntable page: switches between the wheels, masks the screen during a spin, and fills
 * the bar that leads to a box. A spin announces itself with RollStart, which raises the mask, and
 * ends with RollRewardEnd, which lowers it and redraws the wheel and bar. A due box is opened from
 * that redraw, and its own reward page publishes RollRewardEnd again. The shown wheel, the skip
 * action and State are static, so they outlive one page object.
 */
#include "events_collect/turntable/UIGameWinTurnTablePage.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/events/GameGlobalEventConfig.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIGameWinTurnTablePage);

namespace {

constexpr float kFadeSeconds = 0.2f, kBarSeconds = 0.5f;
/// Seconds of the box's opening: before it rises, and while it shows.
constexpr float kBoxRiseDelay = 0.3f, kBoxShowSeconds = 1;
/// Taps on the mask that skip a spin.
constexpr int kSkipTaps = 2;

}  // namespace

void UIGameWinTurnTablePage::InitEvent() {
    Bus().Register(EventID_Turntable_RollStart, this, [this] { OnRollStart(); });
    Bus().Register(EventID_Turntable_RollRewardStart, this, [] {});
    Bus().Register(EventID_Turntable_RollRewardEnd, this, [this] { OnRollRewardEnd(); });
    // The index in each of these lists is the wheel type, so their order must match WheelType.
    titleBtns = {Child("Panel/Top/Toggle/Title1"), Child("Panel/Top/Toggle/Title2")};
    progressImgs = {Child<Image>("Panel/Top/Progress/P1/Image"), Child<Image>("Panel/Top/Progress/P2/Image")};
    boxParent = Child("Panel/Top/Box");
    boxImgs = {Child("Panel/Top/Box/Box1"), Child("Panel/Top/Box/Box2")};
    winTurnTable = Child<GameWinTurnTable>("Panel/TurnTable");
    leftBtn = Child("Panel/LeftBtn");
    rightBtn = Child("Panel/RightBtn");
    maskBtn = Child("MaskBtn");
    maskBlockObj = Child("MaskBlock");
    closeBtn = Child("Panel/CloseBtn");
    maskBtn->SetActive(false);
    maskBlockObj->SetActive(false);
    for (int i = 0; i < static_cast<int>(titleBtns.size()); ++i) {
        OnClick("Panel/Top/Toggle/Title" + std::to_string(i + 1), [this, i] { SetType(i, true); });
    }
    OnClick("Panel/LeftBtn", [this] {
        if (Type - 1 >= 0) SetType(Type - 1, true);
    });
    OnClick("Panel/RightBtn", [this] {
        if (Type + 1 <= MaxType) SetType(Type + 1, true);
    });
    OnClick("MaskBtn", [this] { OnMaskClick(); });
    OnClick("Panel/CloseBtn", [this] { Close(); });
}

void UIGameWinTurnTablePage::InitView() {
    // Drops the previous opening's data first; a page opened without a UIVo would otherwise call
    // an old OnClosed.
    vo.reset();
    if (Data().Is<UIVo>()) vo = Data().As<UIVo>();
    // A wheel left with every prize won (the game ended before it could start over) starts a new cycle.
    TurntableController& turntable = TurntableController::instance();
    for (int type = 0; type <= MaxType; ++type) {
        if (turntable.IsAllCollected(type)) turntable.ClearCollectTurntableIdsDic();
    }
    maskBtn->SetActive(false);
    maskBlockObj->SetActive(false);
    Type = 0;
    State = 1;
    winTurnTable->Init(0);
    SetType(0, false);
}

void UIGameWinTurnTablePage::Close() {
    // The page closes before the callback runs, so OnClosed finds it already closed.
    UIBase::Close();
    if (vo && vo->OnClosed) vo->OnClosed();
}

void UIGameWinTurnTablePage::SetType(int type, bool anim) {
    Type = type;
    UpdateLRBtn();
    winTurnTable->SetType(Type, anim);
    // This also opens a box that is due on the wheel being switched to.
    UpdateTopProgress(false);
}

void UIGameWinTurnTablePage::UpdateLRBtn() {
    leftBtn->SetActive(State != 0 && Type > 0);
    rightBtn->SetActive(State != 0 && Type < MaxType);
    for (int i = 0; i < static_cast<int>(titleBtns.size()); ++i) {
        titleBtns[i]->Find("On")->SetActive(i == Type);
        titleBtns[i]->Find("Off")->SetActive(i != Type);
    }
}

void UIGameWinTurnTablePage::OnRollStart() {
    maskBtnClickNum = 0;
    maskBtn->SetActive(true);
    Bus().Publish(EventId_PlayAudio, AudioConfig::TurntableStart);
    for (const Ref<CanvasGroup>& group : winTurnTable->btnGroups) Tweens::Fade(group, 0, kFadeSeconds);
}

void UIGameWinTurnTablePage::OnMaskClick() {
    // The first tap makes the count 1 and returns; the second reaches 2 and skips.
    if (++maskBtnClickNum < kSkipTaps) return;
    // The action is taken out before it runs, so further taps can't run it again. With none set, a
    // tap does nothing.
    if (const Action skip = std::exchange(turntableSkip, nullptr)) skip();
}

void UIGameWinTurnTablePage::OnRollRewardEnd() {
    TurntableController& turntable = TurntableController::instance();
    if (turntable.IsFree()) turntable.ClearCollectTurntableIdsDic();
    // A spin bought after the page closed ends here too; the next open draws the page afresh.
    if (!Pages().IsShowView(UIConfig::UIGameWinTurnTablePage)) return;
    maskBtn->SetActive(false);
    winTurnTable->UpdateItemChild();
    // Runs twice around a box. After the fifth spin the box is due, so the bar fills and OpenBox
    // starts; when the box's reward page ends, 5 is already recorded, due is false and the bar
    // goes back to 0.
    UpdateTopProgress(true);
    if (State == 0) {
        State = 1;
        UpdateLRBtn();
    }
    for (const Ref<CanvasGroup>& group : winTurnTable->btnGroups) Tweens::Fade(group, 1, kFadeSeconds);
}

void UIGameWinTurnTablePage::UpdateTopProgress(bool anim) {
    const TurntableController& turntable = TurntableController::instance();
    for (int i = 0; i < static_cast<int>(progressImgs.size()); ++i) {
        progressImgs[i]->node->Parent()->SetActive(i == Type);
        boxImgs[i]->SetActive(i == Type);
    }
    const float progress = turntable.GetProgress(Type);
    // Read before OpenBox runs, since CollectBox records the box and turns this answer to false.
    const bool due = turntable.IsRewardBox(Type);
    boxImgs[Type]->Find("BgLight")->SetActive(due);
    const Ref<Image>& bar = progressImgs[Type];
    if (!anim) {
        // GetProgress is 0 at a multiple of five, so a due box needs the full bar set by hand.
        bar->fillAmount = due ? 1 : progress;
        if (due) RunWhileActive(OpenBox(Type));
        return;
    }
    Bus().Publish(EventId_PlayAudio, AudioConfig::TurntableProgress);
    Bus().Publish(EventId_ScreenBlock);
    // The wheel is captured by value, because the static Type may name another wheel by the time
    // the bar has filled.
    Tweens::Fill(bar, due ? 1 : progress, kBarSeconds).OnComplete(WhileAlive([this, due, type = Type] {
        Bus().Publish(EventId_ScreenUnblock);
        if (due) RunWhileActive(OpenBox(type));
    }));
}

// The box rises above the page and opens, then its reward page follows. The prize is the player's from the start.
Task UIGameWinTurnTablePage::OpenBox(int type) {
    // Must stay ahead of the first wait: it saves the prize and marks the box as opened, so a
    // redraw during the animation doesn't start a second one.
    const TurntableBoxCollectArgs result = TurntableController::instance().CollectBox(type);
    if (!result.isSuccess) co_return;
    maskBlockObj->SetActive(true);
    co_await Seconds(kBoxRiseDelay);
    Bus().Publish(EventId_PlayAudio, AudioConfig::TurntableReward);
    const Ref<Node> box = boxImgs[type];
    // Parent and position are noted before the move to the mask layer, since both are needed to
    // put the box back.
    const Ref<Node> parent = box->Parent();
    const Vec3 position = box->LocalPosition();
    box->SetParent(maskBlockObj);
    if (const Ref<Animator> clip = box->Get<Animator>("Image1")) {
        // Stopped first so that the clip starts afresh for each box.
        clip->Stop();
        clip->Play("TurntableBox_Show");
    }
    co_await Seconds(kBoxShowSeconds);
    result.showAction();
    // The box returns to its place under the bar, ready for the next one; the mask layer is hidden
    // after that, so the box doesn't vanish with it.
    box->SetParent(parent, false);
    box->SetLocalPosition(position);
    maskBlockObj->SetActive(false);
}
