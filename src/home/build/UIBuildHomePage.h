#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

class UIHomePage;

/// The decoration page over the house scene: while its build button is held it spends nuts tap by tap on the shown
/// house, celebrates a finished house and pays its reward, lets the player browse the houses when there is nothing to
/// build, and leaves by itself once the nuts run out.
class UIBuildHomePage : public UIBase {
public:
    /// Nuts owned when the page last opened; the bar shows the share of them still owned.
    int SratNutsertCount = 1;
    /// A step or a house is being celebrated; build taps are ignored meanwhile.
    bool isOnRewardAnim = false;
    float rotationDuration = 2;      ///< seconds of one turn of the chest's rays
    Vec3 rotationAmount{0, 0, 360};  ///< degrees of that turn, about the rays' own axes

    FIELDS(rotationDuration, rotationAmount)

    void InitEvent() override;
    void InitView() override;

    /// The fill of the nut bar, 0 to 1; the coins of a tap leave the bar there.
    float GetBtnBuildProgress() const;
    Wait OpenPageAnim(float duration);
    Wait ClosePageAnim();
    /// One build tap of the debug panel, with every wait cut short.
    void GMOnclickBuildBtn();

private:
    void OnclickBuildBtn();
    Task CostCoinCallBack(bool canUpgrade, bool ismax, int buildId, bool isCostSucess);
    Task GMCostCoinCallBack(bool canUpgrade, bool ismax, int buildId, bool isCostSucess);
    /// What follows a tap that spent nuts: the bar, and a built step or house celebrated; `quick` for the debug panel.
    Task AfterPayment(bool canUpgrade, bool ismax, bool quick);
    /// The end of a tap's sequence: with nothing left to spend or build, the page leaves a moment later, unless that
    /// visit has ended meanwhile.
    Task LeaveWhenSpent(int visit);
    /// Nothing may be spent: no nuts, everything built, or a celebration running.
    bool IgnoresTaps() const;
    void UpdateBuildBtnProcess();
    void MartSratNutsert();

    /// The panel of a finished house; it ends when the player has tapped it away.
    Task buildSucceeAnim(int group);
    Task GMbuildSucceeAnim(int group);
    Task PayOwedReward(int group);
    Task showReward(int group);
    void GMshowReward(int group);
    /// Shows the panel of a finished house, with the chest when the house pays a reward.
    void ShowRewardPanel(int group);
    void OnclickRMaskBtn();
    void RewardBaoXiangBgRotate();

    void OnclickBackBtn();
    /// Nothing is left to spend, or this house is not built yet: both leave.
    void OnclickConinueBtn() { OnclickBackBtn(); }
    void OnclickComingBtn() { OnclickBackBtn(); }
    void OnclickLastBtn() { Run(GoNextOrLastBtn(false)); }
    void OnclickNextBtn() { Run(GoNextOrLastBtn(true)); }
    Task Leave();
    Task GoNextOrLastBtn(bool isNext);
    void ChedkBackOrNext();
    void UpdateTitle();
    /// The home page's bubble over the next step of the shown house.
    void UpdateBubble() const;

    Ref<AButton> LastBtn, NextBtn, BackBtn, BuildBtn01, ContinueBtn01, ComingBtn01, RMaskBtn;
    Ref<Node> progressbg, Title, BuildBtn, ContinueBtn, ComingBtn;
    Ref<Node> BuildHomeRewardPage, RewardBaoXiangBg, RewardBaoXiangIcon;
    Ref<Image> progress01;
    Ref<Label> nNumber, TipsTest, titletest, RewardPageText, ContinueText, ComingText;
    /// The page beneath, whose edges come back and whose bubble follows the house; absent in a bare test.
    Ref<UIHomePage> uIHomePage;
    Tween barTween, spin;
    bool leaving = false;
    int visits = 0;  ///< opens of the page so far
};
