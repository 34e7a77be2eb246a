#include "ingame/result/UIGameWinPage3.h"

#include "engine/canvas/Canvas.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Extensions.h"
#include "foundation/inventory/Items.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "ingame/result/WinRules.h"
#include "ingame/tutorial/GuideController.h"
#include "shop/deposit/DepositController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIGameWinPage3);

namespace {

constexpr float kPopSeconds = 0.5f, kButtonsLockedSeconds = 0.5f, kReviewDelaySeconds = 0.5f;
constexpr float kCoinDelaySeconds = 1, kCoinsCountedSeconds = 0.5f, kPiggyStaysSeconds = 1, kPiggyShrinkSeconds = 0.5f;
/// From this level on (the one to play next) the page offers the way home.
constexpr int kHomeFromLevel = 5;

int FinishedLevel() { return LevelController::instance().LevelId() - 1; }

}  // namespace

bool UIGameWinPage3::ShowsHome(int d) { return d >= kHomeFromLevel; }

// The way home is the only way on at the levels where the houses call: 5, 9, and then 16, 21, 26 ...
bool UIGameWinPage3::ShowsNext(int d) {
    if (d < kHomeFromLevel) return true;
    return !(d == 5 || d == 9 || (d >= 16 && (d - 1) % 5 == 0));
}

void UIGameWinPage3::InitEvent() {
    backBtn = Child<AButton>("Panel/Group/BackBtn");
    nextBtn = Child<AButton>("Panel/Group/NextBtn");
    levelText = Child<Label>("Panel/LevelNumber/Text");
    NumberText = Child<Label>("Panel/RewardItemList/NutSert/NutsertNumber");
    Piggy = Child("Panel/RewardItemList/Piggy");
    PiggyNum = Child<Label>("Panel/RewardItemList/Piggy/PiggyNumber");
    PiggyBtn = Child("Panel/PigBtn");
    flystr = Child("Panel/flystr");
    coinAnims = node->GetAllInChildren<GameCoinAnim>(true);
    InitUIComponents({"FinerPoint", "closeBtn"});
    closeBtn = GetUIComponent<AButton>("closeBtn");

    backBtn->onClick.Add(this, [this] { OnBackBtnClick(); });
    closeBtn->onClick.Add(this, [this] { OnBackBtnClick(); });
    nextBtn->onClick.Add(this, [this] { OnNextBtnClick(); });
    LanguageManager::instance->RegisterLabelText(levelText,
                                                 [this] { levelText->SetText(LevelTitle(FinishedLevel())); });
    for (const Ref<GameCoinAnim>& coins : coinAnims) coins->node->SetActive(false);
}

void UIGameWinPage3::InitView() {
    // A flight cut short by an earlier close left its widget up; each opening finds them all at rest.
    for (const Ref<GameCoinAnim>& coins : coinAnims) coins->node->SetActive(false);
    Run(Open());
}

// Not tied to the page: a player who leaves at once still gets the review prompt that is due.
Task UIGameWinPage3::Open() {
    for (const Ref<AButton>& button : {backBtn, nextBtn}) {
        button->node->SetLocalScale(0);
        Tweens::Scale(button->node, 1, kPopSeconds);
    }
    // The close button leads home as the back button does, so it waits with the others: a page left at once would
    // have the decoration tutorial start over a page that is gone.
    for (const Ref<AButton>& button : {backBtn, nextBtn, closeBtn}) button->SetEnabled(false);
    PiggyBtn->SetLocalScale(1);
    const bool piggy = DepositController::instance().IsShow();
    Piggy->SetActive(piggy);
    PiggyBtn->SetActive(piggy);
    if (piggy) Run(PlayPiggyCoinAnim());

    const int d = LevelController::instance().LevelId();
    backBtn->node->SetActive(ShowsHome(d));
    nextBtn->node->SetActive(ShowsNext(d));
    Bus().Publish(EventId_PlayAudio, "GameWin");
    NumberText->SetText("x" + std::to_string(LevelGlobal::MaxNailNum));
    PiggyNum->SetText("x" + std::to_string(GlobalConfig::LevelWin_GetPig));
    levelText->SetText(LevelTitle(FinishedLevel()));

    co_await Seconds(kButtonsLockedSeconds);
    for (const Ref<AButton>& button : {backBtn, nextBtn, closeBtn}) button->SetEnabled(true);
    // The step copies the page's buttons and points at them, so it starts only over a page that still shows.
    if (Pages().IsShowView(UIConfig::UIGameWinPage3) && GameManager::IsSystemUnlock(SystemUnlockType::Build, false) &&
        GuideController::instance().IsShowGuide(GuideType::BHStep1)) {
        GuideController::instance().ShowGuide(GuideType::BHStep1);
    }
    co_await Seconds(kReviewDelaySeconds);
    OfferReview(FinishedLevel());
}

Task UIGameWinPage3::PlayPiggyCoinAnim() {
    co_await Seconds(kCoinDelaySeconds);
    const auto idle = std::ranges::find_if(
        coinAnims, [](const Ref<GameCoinAnim>& coins) { return coins && !coins->node->IsActive(); });
    if (idle == coinAnims.end()) co_return;
    const Ref<Node> parent = (*idle)->node->Parent();
    const Vec2 start(parent->ToLocal(Canvas::ToWorld(Canvas::ToScreen(flystr->Position()))));
    (*idle)->PlayLocalMove(start, PiggyBtn->Position());
    co_await Seconds(kCoinsCountedSeconds);
    Bus().Publish(EventID_Item_UpdateNum, ToInt(ItemId::Pigge));
    co_await Seconds(kPiggyStaysSeconds);
    Tweens::Scale(PiggyBtn, 0, kPiggyShrinkSeconds);
}

void UIGameWinPage3::Close() {
    UIBase::Close();
    LockId = -1;
    // Album pictures in sight redraw, now that none is held back for the win.
    Bus().Publish(EventId_Collect_ItemChildUpdate);
}

void UIGameWinPage3::OnNextBtnClick() {
    Close();
    Run(CheckInterAD([] { Bus().Publish(EventId_Game_LevelNext); }));
}

void UIGameWinPage3::OnBackBtnClick() {
    Close();
    Run(CheckInterAD([] { Bus().Publish(EventId_Game_LevelExit, LevelExitType::Win); }));
}
