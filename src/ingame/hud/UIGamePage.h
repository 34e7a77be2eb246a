#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ingame/hud/GameCoinAnim.h"
#include "ingame/hud/GameLayerItem.h"
#include "ingame/hud/MatchLockItem.h"
#include "ingame/props/GameBottomPropTips.h"
#include "ingame/props/PropItem.h"
#include "ui/pages/UIBase.h"

class GameCollectItem;

/// The page over the level being played: pause, the level's title, the screws still on the model and the screws
/// boxed so far, the prop row, and overlays that offer the locked box slots. It plays the level's intro, and is the
/// one place where a prop request becomes an effect on the level and the use of the item.
class UIGamePage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

    void InitUI();
    void InitMatchObjLock();
    void InitPropItem();
    void UpdateNailRemain();
    void UpdateTitleText();
    void UpdateTitlePos();
    void UpdateMatchObjNum();
    /// A box has left from `position`; no coin flies on this page, so only the counters move.
    void PlayMathcObjCoin(Vec3 position) { PlayCoinAnim(position); }
    void PlayCoinAnim(Vec3 /*position*/) { Bus().Publish(EventId_Game_UpdateMatchObjNum); }
    void SetShakeGuideActive(bool active);
    void ShowBottom(bool isAnim);
    void HideBottom(bool isAnim);
    void ShowBottomPropTips(PropType propType, Action cancel);
    void CloseBottomPropTips() { bottomPropTips->Close(); }
    /// No tutorial runs and the item has never been used.
    bool CheckItemPropGuidePrevious(ItemId itemId) const;

    // The intro (stage file).
    void InitStage();
    void InitPuzzleProgress();
    Task PlayStage();

    // Prop uses (props file).
    Task UsePropItem(PropUseInfo info);
    void UsePropBreakItem();

    /// The album widget's collect flight from a point of the world; nothing in the game calls it.
    void PlayGameCollectItem(Vec3 from, Action done);

private:
    Task LevelLoaded();
    void OpenSpecialScrewGuide();
    void Collect_Puzzle_Cube();
    void SetBottomText(const Payload& payload);
    void SetMatchObjLock(const Payload& payload);
    void RestSetMatchObjLockPos(const Payload& payload);
    /// Where a point of the level shows, in the space of `node`'s parent.
    static Vec2 ToParentSpace(const Ref<Node>& node, Vec3 levelPoint);

    Ref<Label> titleText, bottomText, nailRemainText, titleText1;
    std::vector<Ref<MatchLockItem>> matchLockItems;
    std::vector<Ref<PropItem>> propItems;
    std::vector<Ref<GameCoinAnim>> coinAnims;
    Ref<GameCollectItem> collectItem;
    Ref<GameLayerItem> layerItem;
    Ref<Node> shakeObj, nailRemainObj, bottomRect, titleRect;
    Ref<GameBottomPropTips> bottomPropTips;
    Ref<Image> titleImg;

    Ref<Node> stageObj, stageMove, stargeImageTran;
    Ref<CanvasGroup> stageBgCg, stargeMoveCg;
    Ref<Label> stargeMoveLevelText, stargeMoveGoalText, stargeMoveTargetText;
    Ref<Node> hardIconEffect;
    Ref<Image> hardIcon1, hardIcon2;
    Ref<Node> PuzzleTitle;
    Ref<Label> PuzzleText;
    Ref<Image> PuzzleForward;
    Ref<Node> nnnTips;

    int matchObjLockIndex = 0;
    Action propBreakItemConsumeAction;
    /// The start-up's loading ends with the first level shown.
    static inline bool loadingDone = false;
};
