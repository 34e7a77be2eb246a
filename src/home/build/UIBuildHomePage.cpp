/*
 * Runs the decoration page's opening, browsing and leaving, while the build taps and rewards of
 * the same class build on the methods here. InitEvent finds the controls and wires their taps;
 * InitView then prepares each visit, noting the nuts owned before the bar is drawn against them.
 * The two halves share the leaving flag and the visit count, which keep a page from closing twice
 * or a late task from closing a newer visit. Leaving shrinks the controls, brings the home page
 * back and closes this one.
 */
#include "home/build/UIBuildHomePage.h"

#include <charconv>

#include "engine/tween/Tweens.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "home/build/BuildBProcess.h"
#include "home/build/HomeBuildBtn.h"
#include "home/decoration/BuildHomeController.h"
#include "home/page/UIHomePage.h"
#include "home/scene/BuildHomeManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIBuildHomePage);

namespace {

constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.3f;
constexpr float kBarSeconds = 0.5f;
/// Before the bubble follows a house that has slid into the middle.
constexpr float kBrowseSeconds = 0.5f;

BuildHomeController& Houses() { return BuildHomeController::instance(); }
int Nuts() { return ItemController::instance().GetItemCount(ItemId::Nutsert); }

}  // namespace

void UIBuildHomePage::InitEvent() {
    InitUIComponents({"LastBtn", "NextBtn", "BackBtn", "progressbg", "progress01", "nNumber", "titletest", "Title",
                      "BuildBtn", "ContinueBtn", "ComingBtn", "BuildBtn01", "ContinueBtn01", "ComingBtn01",
                      "BuildHomeRewardPage", "RewardBaoXiangBg", "RewardBaoXiangIcon", "RMaskBtn"});
    LastBtn = GetUIComponent<AButton>("LastBtn");
    NextBtn = GetUIComponent<AButton>("NextBtn");
    BackBtn = GetUIComponent<AButton>("BackBtn");
    progressbg = GetUIComponent("progressbg");
    progress01 = GetUIComponent<Image>("progress01");
    nNumber = GetUIComponent<Label>("nNumber");
    titletest = GetUIComponent<Label>("titletest");
    Title = GetUIComponent("Title");
    BuildBtn = GetUIComponent("BuildBtn");
    ContinueBtn = GetUIComponent("ContinueBtn");
    ComingBtn = GetUIComponent("ComingBtn");
    BuildBtn01 = GetUIComponent<AButton>("BuildBtn01");
    ContinueBtn01 = GetUIComponent<AButton>("ContinueBtn01");
    ComingBtn01 = GetUIComponent<AButton>("ComingBtn01");
    BuildHomeRewardPage = GetUIComponent("BuildHomeRewardPage");
    RewardBaoXiangBg = GetUIComponent("RewardBaoXiangBg");
    RewardBaoXiangIcon = GetUIComponent("RewardBaoXiangIcon");
    RMaskBtn = GetUIComponent<AButton>("RMaskBtn");

    LastBtn->SetClickCallback([this] { OnclickLastBtn(); });
    NextBtn->SetClickCallback([this] { OnclickNextBtn(); });
    BackBtn->SetClickCallback([this] { OnclickBackBtn(); });
    ContinueBtn01->SetClickCallback([this] { OnclickConinueBtn(); });
    ComingBtn01->SetClickCallback([this] { OnclickComingBtn(); });
    RMaskBtn->SetClickCallback([this] { OnclickRMaskBtn(); });
    // While the button is held the callback repeats, so it must bear being called during a
    // celebration; IgnoresTaps turns those calls away.
    BuildBtn01->EnableHoldToTrigger = true;
    BuildBtn01->SetContinueClickCallback([this] { OnclickBuildBtn(); });
    // The panel has to start hidden, since the back button does nothing while it is active.
    BuildHomeRewardPage->SetActive(false);
}

void UIBuildHomePage::InitView() {
    leaving = false;
    // A LeaveWhenSpent still waiting from an earlier visit compares its number with this one and
    // gives up.
    ++visits;
    if (!uIHomePage) uIHomePage = Pages().GetUI(UIConfig::UIHomePage).As<UIHomePage>();
    Houses().JumpCurrentProssGroup();
    if (const Ref<BuildHomeManager> scene = Houses().BuildHomeManager()) {
        // The scene keeps this callback and may call it after the page has gone; it then gets 0.5,
        // the middle of the bar.
        const Ref<UIBuildHomePage> self = this;
        scene->GetBtnBuildProgress = [self] { return self ? self->GetBtnBuildProgress() : 0.5f; };
    }
    (void)OpenPageAnim(kOpenSeconds);
    // Must come before the bar is updated, which divides by the count noted here.
    MartSratNutsert();
    UpdateBuildBtnProcess();
    UpdateBubble();
    UpdateTitle();
    // A group of 0 means that no reward is owed.
    if (const int owed = Houses().GetOwedRewardGroup(); owed != 0) Run(PayOwedReward(owed));
}

float UIBuildHomePage::GetBtnBuildProgress() const { return progress01 ? progress01->fillAmount : 0; }

void UIBuildHomePage::MartSratNutsert() { SratNutsertCount = Nuts(); }

void UIBuildHomePage::UpdateBuildBtnProcess() {
    // Opening with no nuts would divide 0 by 0; with 1 as the divisor the bar is simply empty.
    // Otherwise, 40 nuts at opening and 30 left fill it to 0.75.
    if (SratNutsertCount == 0) SratNutsertCount = 1;
    // The old tween would go on writing its own fill when taps come faster than the bar moves.
    barTween.Kill();
    barTween = Tweens::Fill(progress01, static_cast<float>(Nuts()) / static_cast<float>(SratNutsertCount), kBarSeconds)
                   .SetEase(Ease::Linear);
    nNumber->SetText(std::to_string(Nuts()));
}

void UIBuildHomePage::UpdateTitle() {
    const Checked<Game_BuildCfg> row = Houses().GetCrueentCfg();
    if (!row) return;
    int textId = 0;
    const auto [end, failed] = std::from_chars(row->Name.data(), row->Name.data() + row->Name.size(), textId);
    // The name must be a number to its last character: "12a" reads as 12 but stops short of the
    // end, so it is logged and the title stays as it was.
    if (failed != std::errc() || end != row->Name.data() + row->Name.size()) {
        return LogManager::LogError("Game_BuildCfg: row " + std::to_string(row->id) + " names no text id");
    }
    LanguageManager::instance->RegisterLabelText(titletest, textId);
}

void UIBuildHomePage::ChedkBackOrNext() {
    LastBtn->node->SetActive(Houses().CheckLast());
    NextBtn->node->SetActive(Houses().CheckNext());
}

// Starts the tweens before it returns, so a caller may drop the wait, as InitView does. Controls
// that are not grown stay at scale 0.
Wait UIBuildHomePage::OpenPageAnim(float duration) {
    ChedkBackOrNext();
    for (const Ref<Node>& each :
         {LastBtn->node, NextBtn->node, BackBtn->node, Title, BuildBtn, ContinueBtn, ComingBtn}) {
        each->SetLocalScale(0);
    }
    for (const Ref<Node>& group : {BuildBtn, ContinueBtn, ComingBtn}) group->SetActive(false);
    const auto grow = [duration](const Ref<Node>& each) { Tweens::Scale(each, 1, duration); };
    // With something to build the arrows stay away, so that the player builds the house of the moment.
    const Ref<Node> shown = Houses().IsUpgradeAll() ? ComingBtn : Nuts() <= 0 ? ContinueBtn : BuildBtn;
    // Exactly one group shows. Everything built wins over the nuts, so a player with nuts left
    // still gets ComingBtn; otherwise no nuts gives ContinueBtn and some give BuildBtn.
    shown->SetActive(true);
    grow(shown);
    if (shown != BuildBtn) {
        grow(LastBtn->node);
        grow(NextBtn->node);
    }
    grow(BackBtn->node);
    grow(Title);
    return Seconds(duration);
}

Wait UIBuildHomePage::ClosePageAnim() {
    for (const Ref<Node>& each :
         {BuildBtn, ContinueBtn, ComingBtn, LastBtn->node, NextBtn->node, BackBtn->node, Title}) {
        Tweens::Scale(each, 0, kCloseSeconds);
    }
    return Seconds(kCloseSeconds);
}

void UIBuildHomePage::OnclickBackBtn() {
    // A celebration holds back build taps alone: the way out stays open, except while the panel of a finished house
    // covers the page, which the player first taps away.
    if (BuildHomeRewardPage->IsActive()) return;
    Run(Leave());
}

Task UIBuildHomePage::Leave() {
    // The back button and LeaveWhenSpent can both ask to leave during the closing animation; the
    // second request ends here.
    if (leaving) co_return;
    leaving = true;
    co_await ClosePageAnim();
    if (const Ref<UIHomePage> home = uIHomePage) {
        // The bubble is placed once its group is back where it rests.
        const Ref<UIBuildHomePage> self = this;
        // Run by the home page and not awaited, so this page closes without waiting for the
        // transition. The page may be gone when it ends, hence the check on self.
        home->Run([home, self]() -> Task {
            co_await home->PlayTransitionIn();
            if (self) self->UpdateBubble();
        });
        if (const Ref<HomeBuildBtn> build = home->GetHomeBtn<HomeBuildBtn>()) build->UpdateUI();
    }
    Close();
}

Task UIBuildHomePage::GoNextOrLastBtn(bool isNext) {
    if (isNext) {
        Houses().OnclickNext();
    } else {
        Houses().OnclickLast();
    }
    // The title changes at once, while the bubble and the arrows wait until the new house has slid
    // in.
    UpdateTitle();
    co_await Seconds(kBrowseSeconds);
    UpdateBubble();
    ChedkBackOrNext();
}

void UIBuildHomePage::UpdateBubble() const {
    // The bubble belongs to the home page's tree and is looked up on each call, so a missing page
    // or node just skips the refresh.
    const Ref<Node> bubble = uIHomePage ? uIHomePage->node->FindByName("BuildProcess") : nullptr;
    if (const Ref<BuildBProcess> process = bubble ? bubble->Get<BuildBProcess>() : nullptr) {
        process->UpdateBuildBProcess();
    }
}
