/*
 * Finds the controls of the level page, then redraws them as level events arrive. InitEvent does
 * the lookups and registrations once the page is set up, and InitView starts the music and calls
 * InitUI, which also runs on each restart and next level. Lock overlays are handed out in turn
 * through a shared index that InitUI rewinds. Points in the level pass through ToParentSpace to
 * become positions on the page.
 */
#include "ingame/hud/UIGamePage.h"

#include "engine/canvas/Canvas.h"
#include "engine/tween/Tweens.h"
#include "events_pass/album/GameCollectItem.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "ingame/tutorial/GuideController.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIGamePage);

namespace {

constexpr int kLevelText = 5001, kScrewsLeftText = 16;
constexpr int kScrewsPerBox = 3;
constexpr float kGlideSeconds = 0.25f;
constexpr const char* kMarkerVersion = "9.9.9";

}  // namespace

void UIGamePage::InitEvent() {
    Bus().Register(EventId_Game_SetMatchObjLock, this, [this](const Payload& p) { SetMatchObjLock(p); });
    Bus().Register(EventId_Game_LevelRestart, this, [this] { InitUI(); });
    Bus().Register(EventId_Game_LevelNext, this, [this] { InitUI(); });
    Bus().Register(EventId_Game_SelectNail, this, [this] { UpdateNailRemain(); });
    Bus().Register(EventId_Game_PlayMathcObjCoin, this,
                   [this](const Payload& at) { PlayMathcObjCoin(at.Or(Vec3(0))); });
    Bus().Register(EventId_Game_UpdateMatchObjNum, this, [this] { UpdateMatchObjNum(); });
    Bus().Register(EventId_Game_SetBottomText, this, [this](const Payload& p) { SetBottomText(p); });
    Bus().Register(EventId_Game_GuideShakeComplete, this, [this] { SetShakeGuideActive(false); });
    Bus().Register(EventId_Game_LevelLoaded, this, [this] { Run(LevelLoaded()); });
    Bus().Register(EventId_Game_UseProp, this, [this](const Payload& p) { Run(UsePropItem(p.As<PropUseInfo>())); });
    Bus().Register(EventId_Game_UsePropBreakItem, this, [this] { UsePropBreakItem(); });
    Bus().Register(EventId_ResetUIMatchObjPos, this, [this](const Payload& p) { RestSetMatchObjLockPos(p); });
    Bus().Register(EventID_Collect_Puzzle_Cube, this, [this] { Collect_Puzzle_Cube(); });

    titleText = Child<Label>("Top/Title/Text");
    // The order of these children is the order in which SetMatchObjLock hands the overlays out.
    for (const Ref<Node>& overlay : Child("Top/MatchLock")->Children()) {
        matchLockItems.push_back(overlay->Get<MatchLockItem>());
    }
    propItems = Child("Bottom")->GetAllInChildren<PropItem>(true);
    coinAnims = node->GetAllInChildren<GameCoinAnim>(true);
    collectItem = Child<GameCollectItem>("GameCollectItem");
    layerItem = Child<GameLayerItem>("GameLayerItem");
    bottomText = Child("BottomText")->GetInChildren<Label>(true);
    shakeObj = Child("ShakeGuide");
    nailRemainObj = Child("GameLayerItem2");
    nailRemainText = Child<Label>("GameLayerItem2/Text");
    bottomPropTips = Child<GameBottomPropTips>("BottomPropTips");
    bottomRect = Child("Bottom");
    titleRect = Child("GameLayerItem2/Title");
    titleText1 = Child<Label>("GameLayerItem2/Title/Text");
    titleImg = Child<Image>("GameLayerItem2/Title/Forward");
    stageObj = Child("Stage");
    stageBgCg = Child<CanvasGroup>("Stage/Bg");
    stageMove = Child("Stage/Move");
    stargeMoveCg = Child<CanvasGroup>("Stage/Move/Bg2");
    stargeMoveLevelText = Child<Label>("Stage/Move/Bg2/Level");
    stargeMoveGoalText = Child<Label>("Stage/Move/Bg2/Text");
    stargeMoveTargetText = Child<Label>("Stage/Move/Bg2/Target");
    // Lists the names that the GetUIComponent calls below ask for; a new one must be added here as
    // well.
    InitUIComponents(
        {"LuoMuImage", "effect_HardIcon", "hardicon1", "hardicon2", "PuzzleTitle", "PuzzleText", "PuzzleForward"});
    stargeImageTran = GetUIComponent("LuoMuImage");
    hardIconEffect = GetUIComponent("effect_HardIcon");
    hardIcon1 = GetUIComponent<Image>("hardicon1");
    hardIcon2 = GetUIComponent<Image>("hardicon2");
    PuzzleTitle = GetUIComponent("PuzzleTitle");
    PuzzleText = GetUIComponent<Label>("PuzzleText");
    PuzzleForward = GetUIComponent<Image>("PuzzleForward");
    nnnTips = Child("999Tips");

    Child<AButton>("Top/PauseBtn")->SetClickCallback([] { Pages().PushView(UIConfig::UIGamePausePage); });
    bottomText->node->SetActive(false);
    shakeObj->SetActive(false);
    bottomPropTips->Close();
    nnnTips->SetActive(GlobalConfig::AppVersion == kMarkerVersion);
    InitStage();
    InitPuzzleProgress();
}

void UIGamePage::InitView() {
    // The track is chosen before the event below turns the music on.
    if (GameManager::instance) GameManager::instance->CurrentBGM = AudioConfig::BGM;
    Bus().Publish(EventId_ChangeBGMState, true);
    InitUI();
    // The exchange returns the old value, so the full progress of 1 is published the first time
    // the view is set up and not again on later calls.
    if (!std::exchange(loadingDone, true)) Bus().Publish(EventId_Loading_SetProgress, 1.0f);
    // The album picture is lifted above the page while it flies; a flight cut short must not leave it there.
    collectItem->SetCanvasOSActive(false);
}

// Brings the page back to its state at the start of a level, so whatever a level changes on the
// page and must not carry over belongs here.
void UIGamePage::InitUI() {
    titleText->SetText(Localised(kLevelText, LevelController::instance().LevelId()));
    InitMatchObjLock();
    InitPropItem();
    collectItem->Init();
    SetShakeGuideActive(false);
    nailRemainObj->SetActive(false);
    nailRemainText->SetText("");
    for (const Ref<GameCoinAnim>& coins : coinAnims) coins->node->SetActive(false);
    // A restart or a new level while the break prop waits for its plate must not leave the props locked.
    LevelGlobal::IsPropUseing = false;
    // Dropped without being called, so a break prop still waiting at this point is not used up.
    propBreakItemConsumeAction = nullptr;
    bottomPropTips->Close();
    ShowBottom(false);
}

// Must run before the new level's lock events: it hides the overlays and rewinds the index, and
// would otherwise cover up locks already placed.
void UIGamePage::InitMatchObjLock() {
    for (const Ref<MatchLockItem>& overlay : matchLockItems) overlay->node->SetActive(false);
    matchObjLockIndex = 0;
}

void UIGamePage::InitPropItem() {
    for (const Ref<PropItem>& prop : propItems) prop->UpdateUI();
}

// InitUI hides the counter, so it first appears when a nail is selected.
void UIGamePage::UpdateNailRemain() {
    nailRemainObj->SetActive(true);
    nailRemainText->SetText(Localised(kScrewsLeftText, LevelGlobal::RemainNailNum()));
}

// Counts in screws, three to a box: 4 boxes of 10 read "12/30" and fill the bar to 0.4.
void UIGamePage::UpdateTitleText() {
    const int boxed = kScrewsPerBox * LevelGlobal::CurrentMatchObjNum;
    const int total = kScrewsPerBox * LevelGlobal::MaxMatchObjNum;
    titleText1->SetText(fmt::format("{}/{}", boxed, total));
    // No boxes at all shows an empty bar rather than a division by zero.
    titleImg->fillAmount = total > 0 ? static_cast<float>(boxed) / static_cast<float>(total) : 0;
}

void UIGamePage::UpdateMatchObjNum() {
    const int total = LevelGlobal::MaxMatchObjNum;
    // Without the cast this would be an integer division, and 4 of 10 would give 0 instead of 0.4.
    collectItem->SetProgress(total > 0 ? static_cast<float>(LevelGlobal::CurrentMatchObjNum) / total : 0);
    UpdateTitleText();
}

// The payload is a list: whether to show, then optionally the text. An empty list hides the line,
// and a list without a text shows the one set before.
void UIGamePage::SetBottomText(const Payload& payload) {
    const auto& values = payload.As<std::vector<Payload>>();
    const bool show = !values.empty() && values[0].Or(false);
    bottomText->node->SetActive(show);
    if (show && values.size() > 1) bottomText->SetText(values[1].Or(""));
}

void UIGamePage::SetShakeGuideActive(bool active) {
    shakeObj->SetActive(active);
    if (active) Canvas::LayOut(*shakeObj);
}

// Goes from the level to the screen through the level's camera, from there to the canvas, and last
// into the space of the node's parent. Without a level, a camera or a parent it returns the node's
// present position, so a caller that applies the result leaves the node where it is.
Vec2 UIGamePage::ToParentSpace(const Ref<Node>& node, Vec3 levelPoint) {
    const Ref<LevelManager>& level = LevelManager::instance;
    if (!level || !level->mainCamera || !node->Parent()) return node->AnchoredPosition();
    const Vec3 screen = level->mainCamera->WorldToScreen(levelPoint);
    return Vec2(node->Parent()->ToLocal(Canvas::ToWorld(Vec2(screen))));
}

void UIGamePage::UpdateTitlePos() {
    const Ref<LevelManager>& level = LevelManager::instance;
    if (!level || !level->spareObj) return;
    const Vec2 at = ToParentSpace(titleRect, level->spareObj->node->Position());
    // Only the height follows the spare object; the title keeps its own x. The puzzle title hangs
    // from it with an offset of -50, so a title at y 300 puts it at 250.
    titleRect->SetAnchoredPosition({titleRect->AnchoredPosition().x, at.y});
    PuzzleTitle->SetAnchoredPosition(titleRect->AnchoredPosition() + Vec2(0, -50));
}

// The payload holds the slot's id, then its point in the level. Overlays are taken in order
// whatever the id: the third event uses overlay 2, even for slot 4. Once they have run out,
// further locks are ignored.
void UIGamePage::SetMatchObjLock(const Payload& payload) {
    if (matchObjLockIndex >= static_cast<int>(matchLockItems.size())) return;
    const auto& values = payload.As<std::vector<Payload>>();
    const Ref<MatchLockItem>& overlay = matchLockItems[matchObjLockIndex++];
    overlay->node->SetAnchoredPosition(ToParentSpace(overlay->node, values.at(1).As<Vec3>()));
    overlay->node->SetActive(true);
    overlay->Init(values.at(0).As<int>());
}

void UIGamePage::RestSetMatchObjLockPos(const Payload& payload) {
    const auto& values = payload.As<std::vector<Payload>>();
    const int slot = values.at(0).As<int>();
    // Searches by the slot's id, since an overlay's place in the list need not equal the slot it
    // covers. A slot without an overlay is ignored.
    const auto found =
        std::ranges::find(matchLockItems, slot, [](const Ref<MatchLockItem>& item) { return item->lockId; });
    if (found == matchLockItems.end()) return;
    Tweens::AnchorMove((*found)->node, ToParentSpace((*found)->node, values.at(1).As<Vec3>()), kGlideSeconds);
}

// True only while no guide is running and the item has never been used.
bool UIGamePage::CheckItemPropGuidePrevious(ItemId itemId) const {
    return !GuideController::instance().IsGuiding && ItemController::instance().GetItemUseCount(itemId) <= 0;
}

void UIGamePage::PlayGameCollectItem(Vec3 from, Action done) { collectItem->Play(from, std::move(done)); }
