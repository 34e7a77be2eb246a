/*
 * Plays one opening of the panel as a task kept in `showing`. InitView resets the counters and
 * draws a piece; ShowPuzzleAnim then loads its sprite, flies it to its cell, and ends in either
 * the finished picture or the advertisement's offer. A watched advertisement draws from the same
 * picture and runs the same task again with CollectIndex at 2. The blocker that closes the panel
 * on a tap stays off until OfferContinue, which each path through the task reaches.
 */
#include "events_collect/puzzle/UIPuzzleResultPanel.h"

#include "engine/tween/Tweens.h"
#include "events_collect/puzzle/PuzzleSprites.h"
#include "foundation/core/Logging.h"
#include "foundation/language/LanguageManager.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/controls/AButton.h"

REGISTER_COMPONENT(UIPuzzleResultPanel);

namespace {

constexpr int kCells = 9;
constexpr Vec3 kFlightStart{0, 360, 0};
constexpr float kWaitBeforeFlight = 0.5f, kGrowSeconds = 0.6f, kFlightSeconds = 1, kLandPop = 1.4f,
                kLandPopSeconds = 0.2f, kPieceStageSeconds = 2, kFadeSeconds = 0.5f, kFinishEffectSeconds = 1.5f;
constexpr float kFullTurn = 360;
constexpr int kNewPieceTitle = 31440, kFinishedTitle = 31441;
constexpr int kFinishedSprite = 10;

/// Waits for a sprite asked for by callback, once a frame.
Task LoadInto(Ref<Image> image, Checked<Game_PuzzleCfg> cfg, int index) {
    // The flag is shared with the callback, which may still come after the task has been cancelled
    // and its locals are gone.
    const auto loaded = std::make_shared<bool>(false);
    PuzzleController::GetPuzzleImage(*cfg, index, [image, loaded](const std::shared_ptr<Sprite>& sprite) {
        if (image) image->sprite = sprite;
        *loaded = true;
    });
    co_await Until([loaded] { return *loaded; });
}

void SetAlpha(const Ref<Graphic>& graphic, float alpha) { graphic->color = graphic->color.WithAlpha(alpha); }

}  // namespace

void UIPuzzleResultPanel::InitEvent() {
    puzzleBgImage = Child<Image>("Panel/Board/puzzleBgImage");
    puzzleFImage = Child<Image>("Panel/Board/puzzleFImage");
    for (int n = 1; n <= kCells; ++n) cells.push_back(Child<Image>(fmt::format("Panel/Board/Cells/puzzle{}", n)));
    tempPuzzle = Child<Image>("Panel/tempPuzzle");
    continueText = Child<Label>("Panel/continueText");
    ADBtn = Child("Panel/ADBtn");
    MaskBtn = Child("MaskBtn");
    title = Child<Label>("Panel/Title/Text");
    effect_PuzzleRibbon = Child("Panel/effect_PuzzleRibbon");
    effect_PuzzleFinish = Child("Panel/effect_PuzzleFinish");
    OnClick("Panel/ADBtn", [this] { OnclickADBtn(); });
    OnClick("MaskBtn", [this] { Close(); });
}

void UIPuzzleResultPanel::InitView() {
    CollectIndex = 0;
    AdClick = 0;
    PwC.reset();
    effect_PuzzleRibbon->SetActive(false);
    effect_PuzzleFinish->SetActive(false);
    OnclickARandomPuzzlePiece();
}

void UIPuzzleResultPanel::Close() {
    // Cancelled before the page closes, so that the task does not go on to change a closed panel.
    showing.Cancel();
    UIBase::Close();
    // The action is taken out before it runs, so it runs once, and an action that sets a new one
    // does not have it wiped afterwards.
    if (const Action then = std::exchange(UIPuzzleResultPanelUIData::cb, nullptr)) Guarded(then);
}

void UIPuzzleResultPanel::OnclickARandomPuzzlePiece() {
    PwC = PuzzleController::instance().CollectRandomPuzzlePiece();
    showing = RunWhileActive(ShowPuzzleAnim(PwC));
}

void UIPuzzleResultPanel::OnclickADBtn() {
    if (AdClick > 0) {
        Tweens::Scale(ADBtn, 0, kFadeSeconds);
        return;
    }
    // The offer is used up even when the video fails: a second tap only puts the button away.
    ++AdClick;
    OrvaneSDK::instance().ShowReward("puzzle", WhileAlive([this] { OnclickPuzzlePieceNext(); }));
}

void UIPuzzleResultPanel::OnclickPuzzlePieceNext() {
    // The extra piece belongs to the picture of the first, so without that piece and its row there
    // is nothing to draw from.
    if (!PwC || !PwC->PuzzleConfig) return;
    Puzzle* picture = PuzzleController::instance().GetPuzzleData(*PwC->PuzzleConfig);
    // PwC keeps the first piece; this one goes straight to the animation. If the draw gives none,
    // the task takes its "not found" path and the player can still tap on.
    showing = RunWhileActive(ShowPuzzleAnim(PuzzleController::instance().CollectRandomPieceFromCurrentPuzzle(picture)));
}

Task UIPuzzleResultPanel::ShowPuzzleAnim(std::optional<PuzzlePieceWithConfig> p) {
    ++CollectIndex;
    // The second piece of an opening leaves the cells as they are, since they already show the
    // first.
    const bool first = CollectIndex == 1;
    if (first) {
        for (const Ref<Image>& cell : cells) cell->SetEnabled(false);
        // The pieces held before this level show at once; the new one waits for its flight.
        if (p && p->PuzzleConfig) ShowHeldPieces(*p->PuzzleConfig, cells, p->PuzzlePiece.Id);
    }
    title->SetText(Localised(kNewPieceTitle));
    tempPuzzle->node->SetLocalPosition(kFlightStart);
    tempPuzzle->node->SetLocalScale(0);
    SetAlpha(puzzleFImage, 0);
    SetAlpha(continueText, 0);
    MaskBtn->SetActive(false);
    // A fade of the button from a tap may still be running and would overwrite the scale set next.
    Tweens::Kill(ADBtn);
    ADBtn->SetLocalScale(0);
    ADBtn->SetActive(false);
    // The range test is what makes the index `pieceId - 1` in FlyToCell valid: 1 to 9 become cells
    // 0 to 8.
    if (!p || !p->PuzzleConfig || p->PuzzlePiece.Id < 1 || p->PuzzlePiece.Id > kCells) {
        LogManager::LogWarning("Puzzle Piece not found");
        // Nothing to show, but the player must still be able to go on.
        co_return co_await OfferContinue();
    }
    const Game_PuzzleCfg& cfg = *p->PuzzleConfig;
    if (first)
        PuzzleController::GetPuzzleBgImage(
            cfg, false, WhileAlive([this](const std::shared_ptr<Sprite>& s) { puzzleBgImage->sprite = s; }));
    co_await LoadInto(tempPuzzle, p->PuzzleConfig, p->PuzzlePiece.Id);
    co_await Seconds(kWaitBeforeFlight);
    co_await FlyToCell(p->PuzzlePiece.Id);
    if (PuzzleController::instance().CheckPuzzleIsCollected(cfg)) {
        PlayEffectPuzzleAnim();
        title->SetText(Localised(kFinishedTitle));
        // Waited for while the image is still transparent, so that the fade brings in the loaded
        // picture.
        co_await LoadInto(puzzleFImage, p->PuzzleConfig, kFinishedSprite);
        Tweens::Fade(puzzleFImage, 1, kFadeSeconds);
    } else if (CollectIndex <= 1) {
        // Reached for the first piece alone, and then only if it left the picture unfinished, so
        // that a piece remains to be won.
        ADBtn->SetActive(true);
        Tweens::Scale(ADBtn, 1, kFadeSeconds);
    }
    co_await OfferContinue();
}

Task UIPuzzleResultPanel::FlyToCell(int pieceId) {
    const Ref<Image> cell = cells[static_cast<size_t>(pieceId - 1)];
    const Ref<Node> piece = tempPuzzle->node;
    // Growing takes 0.6 seconds of the 1 second flight, so the piece is at full size before it
    // lands.
    Tweens::Scale(piece, 1, kGrowSeconds).SetEase(Ease::InOutQuad);
    Tweens::LocalRotate(piece, Vec3(0, 0, kFullTurn), kFlightSeconds, RotateMode::FullTurns).SetEase(Ease::InOutQuad);
    Tweens::Move(piece, cell->node->Position(), kFlightSeconds).SetEase(Ease::InOutQuad);
    co_await Seconds(kFlightSeconds);
    Tweens::Scale(piece, kLandPop, kLandPopSeconds);
    co_await Seconds(kLandPopSeconds);
    Tweens::Scale(piece, 1, kLandPopSeconds);
    co_await Seconds(kLandPopSeconds);
    effect_PuzzleRibbon->SetPosition(cell->node->Position());
    // Off and on again, so that a ribbon left active by the first piece starts afresh for the
    // second.
    effect_PuzzleRibbon->SetActive(false);
    effect_PuzzleRibbon->SetActive(true);
    // The cell takes over the sprite before the flying copy is shrunk and emptied, so the piece
    // does not vanish in between.
    cell->sprite = tempPuzzle->sprite;
    cell->SetEnabled(true);
    piece->SetLocalScale(0);
    piece->SetLocalEuler(Vec3(0));
    tempPuzzle->sprite = nullptr;
    // Fills the stage up to its 2 seconds: 1 for the flight and 0.4 for the pop leave 0.6 here.
    co_await Seconds(kPieceStageSeconds - kFlightSeconds - 2 * kLandPopSeconds);
}

Task UIPuzzleResultPanel::OfferContinue() {
    Tweens::Fade(continueText, 1, kFadeSeconds);
    MaskBtn->SetActive(true);
    co_return;
}

void UIPuzzleResultPanel::PlayEffectPuzzleAnim() {
    effect_PuzzleFinish->SetActive(true);
    // Not awaited by the task: the effect ends by itself after 1.5 seconds while the finished
    // picture loads and fades in.
    Tweens::Sequence(this).AppendInterval(kFinishEffectSeconds).OnComplete(WhileAlive([this] {
        effect_PuzzleFinish->SetActive(false);
    }));
}
