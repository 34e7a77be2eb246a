/*
 * Fills the cells of the collection page: a group cell looks up its reward row and saved progress,
 * then passes each picture's row to a PuzzleItem. Both keep raw pointers into the saved record, so
 * the claim flags they read are the live ones. A cell can be filled again with another row, so
 * SetData first clears what the last one left behind.
 */
#include "events_collect/puzzle/PuzzleCells.h"

#include "engine/canvas/Effects.h"
#include "engine/tween/Tweens.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "events_collect/puzzle/PuzzleSprites.h"
#include "events_collect/puzzle/UIPuzzleRewardPanel.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(PuzzleItem);
REGISTER_COMPONENT(PuzzleGroupSVItem);

namespace {

constexpr int kPieces = 9, kPicturesPerGroup = 6;
constexpr int kProgressText = 9402, kGroupNotFinished = 9404;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 1;

}  // namespace

// SetData calls this each time, so the guard keeps the piece list at nine entries. The first nine
// children must be the pieces, in order.
void PuzzleItem::Init() {
    if (isInit) return;
    isInit = true;
    for (int i = 0; i < kPieces; ++i) PuzzleImages.push_back(node->Child(i)->Get<Image>());
    PuzzleImageBg = node->Get<Image>();
    RewardBtn = node->GetInChildren<AButton>(true);
    RewardBtnredPoint = node->Find("RewardBtn/redPoint");
    RewardBtn->SetClickCallback([this] { OnclickRewardBtn(); });
}

void PuzzleItem::SetData(const Checked<Game_PuzzleCfg>& row) {
    Init();
    RewardBtnredPoint->SetActive(false);
    cfg = row;
    puzzle = PuzzleController::instance().GetPuzzleData(*row);
    // All pieces go off first: a finished picture is one background sprite, and pieces of the
    // previous row must not show through.
    for (const Ref<Image>& image : PuzzleImages) image->SetEnabled(false);
    const bool finished = puzzle && puzzle->IsCollected;
    PuzzleController::GetPuzzleBgImage(
        *row, finished, WhileAlive([this](const std::shared_ptr<Sprite>& sprite) { PuzzleImageBg->sprite = sprite; }));
    if (finished) return RewardBtnredPoint->SetActive(!puzzle->IsRewardClaimed);
    ShowHeldPieces(*row, PuzzleImages);
}

void PuzzleItem::OnclickRewardBtn() {
    if (!cfg || !puzzle) return;
    // The chosen picture is handed over in these static fields, so they are set before the page is
    // pushed.
    UIPuzzleRewardPanelUIData::puzzle = puzzle;
    UIPuzzleRewardPanelUIData::GamePuzzleCfg = cfg;
    Pages().PushView(UIConfig::UIPuzzleRewardPanel);
    // Goes off at the tap, claimed or not; the next SetData turns it on again if the reward still
    // waits.
    RewardBtnredPoint->SetActive(false);
}

void PuzzleGroupSVItem::InitEvent() {
    itemSkin = Child<Image>("Reward/Skinkuang/itemSkin");
    skinRedPoint = Child("Reward/skinRedPoint");
    hasCollect = Child("Reward/hasCollect");
    Skinkuang = Child("Reward/Skinkuang");
    ItemTitleText = Child<Label>("ItemTitleText");
    progressNumberText = Child<Label>("progressNumberText");
    Child<Label>("progressText")->SetText(Localised(kProgressText));
    for (int i = 0; i < kPicturesPerGroup; ++i)
        pictures.push_back(Child<PuzzleItem>(fmt::format("Pictures/puzzle{}", i)));
    OnClick("Reward", [this] { OnclickRewardBtn(); });
}

void PuzzleGroupSVItem::SetData(const PuzzleScrollItemData& data) {
    reward = ConfigData::game_puzzlereward->GetById(data.GroupId);
    puzzleGroup = PuzzleController::instance().GetPuzzleGroupData(data.GroupId);
    // Reads puzzleGroup, so it comes after the lookup.
    RefreshRewardBtn();
    const Checked<Game_SkinCfg> skin = reward ? ConfigData::game_skin->GetById(reward->RewardSkin, false) : nullptr;
    itemSkin->node->SetActive(static_cast<bool>(skin));
    if (skin) {
        ResLoader::LoadSpriteAtlasSkin(WhileAlive([this, icon = skin->icon_path](const auto& atlas) {
            if (atlas) itemSkin->sprite = atlas->GetSprite(icon);
        }));
    }
    progressNumberText->SetText(
        fmt::format("({}/{})", PuzzleController::instance().GetCollectedCountByGroup(data.GroupId), kPicturesPerGroup));
    ItemTitleText->SetText(reward ? Localised(reward->GroupName) : "");
    for (size_t i = 0; i < pictures.size(); ++i) {
        // With 4 rows, pictures 0 to 3 are filled and 4 and 5 hidden; rows past the sixth have no
        // cell.
        pictures[i]->node->SetActive(i < data.PuzzleList.size());
        if (i < data.PuzzleList.size()) pictures[i]->SetData(data.PuzzleList[i]);
    }
}

void PuzzleGroupSVItem::RefreshRewardBtn() {
    // The pulse is stopped before the scale is reset; the other way round it could still write a
    // size between 1 and 1.1. From this plain look, an unfinished group changes nothing, a claimed
    // one turns grey, and a waiting one pulses.
    Tweens::Kill(itemSkin->node);
    itemSkin->node->SetLocalScale(1);
    skinRedPoint->SetActive(false);
    hasCollect->SetActive(false);
    const auto greys = Skinkuang->GetAllInChildren<GreyEffect>(true);
    for (const Ref<GreyEffect>& grey : greys) grey->SetEnabled(false);
    if (!puzzleGroup || !puzzleGroup->IsCollected) return;
    if (puzzleGroup->IsRewardClaimed) {
        for (const Ref<GreyEffect>& grey : greys) grey->SetEnabled(true);
        hasCollect->SetActive(true);
        return;
    }
    skinRedPoint->SetActive(true);
    Utils::AddBreathingEffect(itemSkin->node, 1, kPulseScale, kPulseSeconds);
}

void PuzzleGroupSVItem::OnclickRewardBtn() {
    if (!puzzleGroup || !puzzleGroup->IsCollected) {
        Toast(Localised(kGroupNotFinished));
    } else if (!puzzleGroup->IsRewardClaimed) {
        // Marks the group claimed, so the refresh below must follow it to show the claimed look.
        PuzzleController::instance().GetGroupReward(*puzzleGroup);
    }
    RefreshRewardBtn();
}
