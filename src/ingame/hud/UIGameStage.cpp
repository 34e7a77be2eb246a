// The level's intro: a card with the level and its goal grows in, then its screw flies up into the progress title.
#include "engine/tween/Tweens.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PrizeRecords.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "ingame/hud/UIGamePage.h"
#include "ingame/tutorial/UIScrewGuidePage.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr int kLevelText = 5001, kGoalText = 53;
// Both titles start at zero width and full height, so they open sideways to 142.
constexpr Vec2 kTitleSize{142, 38}, kClosedTitle{0, 38};
constexpr float kImageStartScale = 1.75f;
constexpr Vec3 kImageStart{0, 26, 0};
constexpr float kHardIconFade = 0.5f, kGrowSeconds = 0.5f, kFlySeconds = 0.7f, kTitleGrow = 0.5f, kPuzzleGrow = 0.6f;
constexpr const char* kHardLevelIcon = "icon_levelHard";
constexpr float kStoryDelay = 1;

}  // namespace

// Puts back what an earlier intro changed: PlayStage ends with the card faded out and inactive,
// its image shrunk and moved, and the title open.
void UIGamePage::InitStage() {
    titleRect->SetActive(false);
    titleRect->SetSizeDelta(kClosedTitle);
    titleText1->node->SetActive(false);
    titleImg->node->SetActive(false);
    stageObj->SetActive(true);
    stageBgCg->alpha = 1;
    stageMove->SetLocalPosition(Vec3(0));
    stageMove->SetLocalScale(0);
    stargeMoveCg->alpha = 1;
    LanguageManager::instance->RegisterLabelText(stargeMoveGoalText, kGoalText);
    // This label takes a callback where the goal text takes a plain text id, because its text
    // carries the level number, which is read each time the callback runs.
    LanguageManager::instance->RegisterLabelText(
        stargeMoveLevelText, WhileAlive([this] {
            stargeMoveLevelText->SetText(Localised(kLevelText, LevelController::instance().LevelId()));
        }));
    // The target is written once, so `MaxNailNum` has to hold this level's count before the intro
    // starts.
    stargeMoveTargetText->SetText(std::to_string(LevelGlobal::MaxNailNum));
    stargeImageTran->SetLocalScale(kImageStartScale);
}

void UIGamePage::InitPuzzleProgress() {
    PuzzleTitle->SetActive(false);
    PuzzleTitle->SetSizeDelta(kClosedTitle);
    PuzzleText->node->SetActive(false);
    PuzzleForward->node->SetActive(false);
}

// The title position is updated before the intro because PlayStage reads it as the target of the
// flight. The screw guide comes after the intro, so it doesn't cover the card.
Task UIGamePage::LevelLoaded() {
    UpdateNailRemain();
    UpdateTitlePos();
    co_await PlayStage();
    OpenSpecialScrewGuide();
}

// Each wait has to outlast the tweens started before it that the next step depends on. The waits
// add up to 0.2 + 1 + 0.5 + 0.85 + 0.5 = 3.05 seconds, and only then is the stage reported
// complete.
Task UIGamePage::PlayStage() {
    const auto row = GlobalConfig::GetLevelCfg(LevelController::instance().GetRealLevId());
    InitStage();
    InitPuzzleProgress();
    hardIconEffect->SetActive(false);
    for (const Ref<Image>& icon : {hardIcon1, hardIcon2}) {
        // The flight below fades both icons to 0, so their alpha is restored here for the next
        // level.
        icon->color.a = 1;
        icon->node->SetActive(false);
    }
    stargeImageTran->SetLocalPosition(kImageStart);
    co_await Seconds(0.2f);

    // A level counts as hard when its second icon path contains the hard icon's name. A level with
    // no config row plays the plain intro.
    if (row && row->icon2_path.find(kHardLevelIcon) != std::string::npos) {
        hardIconEffect->SetActive(true);
        for (const Ref<Image>& icon : {hardIcon1, hardIcon2}) {
            icon->node->SetActive(true);
            Tweens::Fade(icon, 1, kHardIconFade);
        }
    }
    Tweens::Scale(stageMove, 1, kGrowSeconds).SetEase(Ease::OutBack);
    // The card grows for 0.5 seconds of this wait and then stands still for the other 0.5, which
    // is the time to read it.
    co_await Seconds(1);
    Tweens::Fade(stageBgCg, 0, kGrowSeconds);
    co_await Seconds(0.5f);

    // The image flies to the world position of the title, which is still inactive here. Its start
    // was set as a local position, so the two calls use different spaces.
    Tweens::Move(stargeImageTran, titleRect->Position(), kFlySeconds).SetEase(Ease::InBack);
    Tweens::Fade(stargeMoveCg, 0, kFlySeconds).SetEase(Ease::InBack);
    Tweens::Scale(stargeImageTran, 1, kFlySeconds).SetEase(Ease::InBack);
    for (const Ref<Image>& icon : {hardIcon1, hardIcon2}) Tweens::Fade(icon, 0, kFlySeconds);
    // Slightly longer than the 0.7 second flight, so that the move, shrink and fades have ended
    // when the stage is switched off.
    co_await Seconds(0.85f);

    stageObj->SetActive(false);
    titleRect->SetActive(true);
    Tweens::Resize(titleRect, kTitleSize, kTitleGrow);
    if (LevelGlobal::IsGeneratePuzzleCube) {
        PuzzleTitle->SetActive(true);
        Tweens::Resize(PuzzleTitle, kTitleSize, kPuzzleGrow);
        PuzzleText->node->SetActive(true);
        PuzzleText->SetText("0/1");
        if (Saved<PuzzleData>().isFirst) {
            // The delay is longer than the 0.5 seconds left of the intro. At normal speed a screw
            // guide opens at 0.5 and this call comes at 1, so the guide is already showing when
            // the wait inside looks for it.
            Tweens::DelayedCall(this, kStoryDelay, [this] {
                // One story at a time: a special screw's, when the level opens with one, is read first.
                Run([]() -> Task {
                    co_await Until([] { return !Pages().IsShowView(UIConfig::UIScrewGuidePage); });
                    Pages().PushView(UIConfig::UIPuzzleSturyPage);
                    // The flag is cleared and saved only once the story page has been pushed, so
                    // leaving during the delay or the wait keeps the story for a later level.
                    Saved<PuzzleData>().isFirst = false;
                    Saved<PuzzleData>().SaveData();
                });
            }).SetRealTime();
        }
    }
    // Equal to `kTitleGrow`: the text and icon appear when the title has its full width, not while
    // it is still opening.
    co_await Seconds(0.5f);
    UpdateTitleText();
    titleText1->node->SetActive(true);
    titleImg->node->SetActive(true);
    Bus().Publish(EventId_Game_UIStageComplete);
}

// The place of the level in the configured list picks the guide, so the order of that list
// matters. With a list of 12 and 30, level 12 opens the frozen screw guide and level 30 the switch
// screw guide; a third entry would open nothing.
void UIGamePage::OpenSpecialScrewGuide() {
    const std::vector<int>& levels = GlobalConfig::SpecialScrews();
    const int level = LevelController::instance().LevelId();
    const auto found = std::ranges::find(levels, level);
    if (found == levels.end()) return;
    const auto index = found - levels.begin();
    if (index == 0) Pages().PushView(UIConfig::UIScrewGuidePage, UIScrewGuidePageType::FrozenScrew);
    if (index == 1) Pages().PushView(UIConfig::UIScrewGuidePage, UIScrewGuidePageType::SwitchScrew);
}

// Moves the puzzle title from "0/1" to "1/1". It activates and opens the title itself, so it also
// works when the intro left the title closed.
void UIGamePage::Collect_Puzzle_Cube() {
    PuzzleTitle->SetActive(true);
    Tweens::Resize(PuzzleTitle, kTitleSize, kPuzzleGrow);
    PuzzleText->node->SetActive(true);
    PuzzleForward->node->SetActive(true);
    Tweens::Fill(PuzzleForward, 1, kPuzzleGrow);
    PuzzleText->SetText("1/1");
}
