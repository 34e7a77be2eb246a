#pragma once

#include "engine/canvas/Effects.h"
#include "engine/canvas/Label.h"
#include "home/buttons/HomeBtn.h"
#include "ui/badges/RedPointItem.h"

/// The home page's way into the puzzle collection. Before the collection opens it shows grey, with a lock and the
/// level that opens it; after, its icon plays.
class PuzzleBtn : public HomeBtn {
public:
    Ref<Node> LockRect;
    Ref<Label> LockText;
    Ref<Node> Skeleton;  ///< the animated icon
    Ref<GreyEffect> greyEffect;
    Ref<Node> puzz_btn_icon;  ///< the still icon of the locked button
    std::string animationName = "anim_PuzzleIcon";

    FIELDS_AFTER(HomeBtn, LockRect, LockText, Skeleton, greyEffect, puzz_btn_icon, animationName)

    void Init() override;
    void UpdateUI() override;
    /// Shown before it opens too, in its locked look.
    bool IsValid() override { return true; }
    void OnBtnClick() override;

private:
    void PlayIconAnim();

    bool isPlaying = false;
};

/// The badge of the puzzle button: on while a finished picture or group waits to be claimed.
class RedPoint_Puzzle_Item : public RedPointItem {
public:
    void onBadge_Update() override;
};
