#pragma once

#include "engine/canvas/Label.h"
#include "ingame/hud/GameCoinAnim.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// The page after a won level: the nuts and piggy coins just won, and the way on to the next level or home.
/// Leaving it may first offer the no-ads pack and show an interstitial.
class UIGameWinPage3 : public UIBase {
public:
    /// An album cell with this level id is drawn as still locked; nothing sets it but back to -1.
    static inline int LockId = -1;

    void InitEvent() override;
    void InitView() override;
    void Close() override;

    void OnNextBtnClick();
    /// Also the decoration tutorial's way home.
    void OnBackBtnClick();
    /// Runs `cb` once, after the no-ads offer and the interstitial that are due.
    Task CheckInterAD(Action cb);
    static void ShowInterAD();

    /// Whether the next button shows for the player's level `d` (the one to play next).
    static bool ShowsNext(int d);
    static bool ShowsHome(int d);

    // No control of the page calls these.
    void OnCloseBtnClick() { Close(); }
    static void OnShareBtnClick();
    /// Where the album cell of `LockId` is; the origin, with a warning, without one.
    Vec3 GetLockItemPos() const;

private:
    Task Open();
    Task PlayPiggyCoinAnim();
    Task ReviewLater();

    Ref<AButton> backBtn, nextBtn, closeBtn;
    Ref<Label> levelText, NumberText, PiggyNum;
    Ref<Node> Piggy, PiggyBtn, flystr;
    std::vector<Ref<GameCoinAnim>> coinAnims;
    int interstitialShowCount = 0;
    bool interstitialShowFirst = true;
};
