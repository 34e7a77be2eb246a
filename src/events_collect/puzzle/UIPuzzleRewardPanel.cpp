/*
 * Shows the picture that the opener left in UIPuzzleRewardPanelUIData and pays its reward on
 * request. InitView fills the board and the reward row, and ReshBtn then derives the buttons and
 * ticks from the picture's two marks. A claim goes through PuzzleController and is followed by
 * ReshBtn, so the page shows what the record says. The reward cells move between the row and a
 * pool, which Close refills for the next opening.
 */
#include "events_collect/puzzle/UIPuzzleRewardPanel.h"

#include "events_collect/puzzle/PuzzleController.h"
#include "events_collect/puzzle/PuzzleSprites.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "shop/buttons/UIShopItem.h"

REGISTER_COMPONENT(UIPuzzleRewardPanel);

namespace {

constexpr int kPieces = 9;
constexpr float kRewardIconSize = 76;

}  // namespace

void UIPuzzleRewardPanel::InitEvent() {
    puzzleBgImage = Child<Image>("Panel/Board/puzzleBgImage");
    puzzleFImage = Child<Image>("Panel/Board/puzzleFImage");
    for (int n = 1; n <= kPieces; ++n)
        PuzzleImages.push_back(Child<Image>(fmt::format("Panel/Board/Cells/puzzle{}", n)));
    CButton = Child("Panel/CButton");
    YButton = Child("Panel/YButton");
    BButton = Child("Panel/BButton");
    RewardContent = Child("Panel/RewardContent");
    rewardItem = Child("Panel/rewardItem");
    pool = Child("Panel/pool");
    TiteText = Child<Label>("Panel/Title/Text");
    OnClick("Panel/CButton", [this] { OnclickCButton(); });
    OnClick("Panel/CloseBtn", [this] { Close(); });
}

void UIPuzzleRewardPanel::InitView() {
    const Checked<Game_PuzzleCfg> cfg = UIPuzzleRewardPanelUIData::GamePuzzleCfg;
    const Puzzle* puzzle = UIPuzzleRewardPanelUIData::puzzle;
    if (!cfg || !puzzle) return Close();
    // Hidden until the finished sprite arrives, so that an earlier picture's sprite is not seen
    // meanwhile.
    puzzleFImage->node->SetActive(false);
    for (const Ref<Image>& cell : PuzzleImages) cell->SetEnabled(false);
    TiteText->SetText(Localised(cfg->n_languageId));
    PuzzleController::GetPuzzleBgImage(
        *cfg, false, WhileAlive([this](const std::shared_ptr<Sprite>& sprite) { puzzleBgImage->sprite = sprite; }));
    // A finished picture is drawn as one image, so its single pieces are not loaded and their
    // cells stay off.
    if (puzzle->IsCollected) {
        PuzzleController::GetPuzzleBgImage(*cfg, true, WhileAlive([this](const std::shared_ptr<Sprite>& sprite) {
            puzzleFImage->sprite = sprite;
            puzzleFImage->node->SetActive(true);
        }));
    } else {
        ShowHeldPieces(*cfg, PuzzleImages);
    }
    // The ticks belong to cells handed out anew on each opening, so the old list must not be kept.
    gouzis.clear();
    for (size_t i = 0; i < cfg->RewardType.size(); ++i) {
        const Checked<Game_ItemPropCfg> item = ConfigData::game_itemprop->GetById(cfg->RewardType[i]);
        const Ref<Node> cell = GetFromPoolOrInit();
        cell->SetActive(true);
        // The amounts run parallel to the types: item i is paid amount i, and a shorter amount
        // list makes `at` throw.
        cell->Get<UIShopItem>()->SetData({item, cfg->RewardAmount.at(i)}, kRewardIconSize);
        gouzis.push_back(cell->Find("Gouzi"));
    }
    // Comes after the row is built, because it switches the ticks gathered in that loop.
    ReshBtn();
}

// Taking a spare removes it from the pool by changing its parent, so the next call finds another
// cell or makes one.
Ref<Node> UIPuzzleRewardPanel::GetFromPoolOrInit() {
    if (pool->ChildCount() > 0) {
        const Ref<Node> spare = pool->Child(0);
        spare->SetParent(RewardContent, false);
        return spare;
    }
    const Ref<Node> made = Instantiate(rewardItem, RewardContent);
    made->name = "rewardItem";
    return made;
}

// Everything is switched off first, then one button is chosen: BButton for an unfinished picture,
// CButton for a finished one not yet claimed, YButton with the ticks once claimed.
void UIPuzzleRewardPanel::ReshBtn() {
    const Puzzle* puzzle = UIPuzzleRewardPanelUIData::puzzle;
    for (const Ref<Node>& button : {CButton, YButton, BButton}) button->SetActive(false);
    for (const Ref<Node>& tick : gouzis) tick->SetActive(false);
    if (!puzzle || !puzzle->IsCollected) return BButton->SetActive(true);
    if (!puzzle->IsRewardClaimed) return CButton->SetActive(true);
    YButton->SetActive(true);
    for (const Ref<Node>& tick : gouzis) tick->SetActive(true);
}

void UIPuzzleRewardPanel::OnclickCButton() {
    Puzzle* puzzle = UIPuzzleRewardPanelUIData::puzzle;
    const Checked<Game_PuzzleCfg> cfg = UIPuzzleRewardPanelUIData::GamePuzzleCfg;
    // The marks are tested again at the tap, so that a picture already claimed is not paid a
    // second time.
    if (puzzle && cfg && puzzle->IsCollected && !puzzle->IsRewardClaimed) {
        PuzzleController::instance().GetPuzzleReward(*cfg, *puzzle);
    }
    ReshBtn();
}

void UIPuzzleRewardPanel::Close() {
    UIBase::Close();
    // Hidden and back in the pool, so that each opening reuses the cells rather than adding more.
    while (RewardContent->ChildCount() > 0) {
        // The first child is taken each time, since moving it to the pool shifts the rest down;
        // counting an index upwards would skip cells.
        const Ref<Node> cell = RewardContent->Child(0);
        cell->SetActive(false);
        cell->SetParent(pool, false);
    }
}
