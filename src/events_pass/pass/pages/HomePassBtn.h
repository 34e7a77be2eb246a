#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Task.h"
#include "home/buttons/HomeBtn.h"
#include "ui/badges/RedPointItem.h"

/// The pass's entry on the home page while a cycle runs: the theme's picture, the level being filled with the points
/// that wait for the pass page, or a ready look when rewards wait to be claimed; and the time left in the cycle.
class HomePassBtn : public HomeBtn {
public:
    Ref<Label> time_text;
    Ref<Image> progressImg;
    /// Pops after a won level.
    Ref<Node> A_Text;
    /// The progress look and the ready look.
    Ref<Node> ProgressTran, OpenTran;
    Ref<Label> OpenText;
    /// One picture for each theme, named "Theme" and its number.
    Ref<Node> Thems;

    FIELDS_AFTER(HomeBtn, time_text, progressImg, A_Text, ProgressTran, OpenTran, OpenText, Thems)

    void Init() override;
    bool IsValid() override;
    void UpdateUI() override;
    void OnBtnClick() override;

    /// After a won level: the gain pops and the bar fills.
    Task PlayProgressAnim();
    void RefreshProgress();
    void RefreshUI();
    /// The level being filled, counting the points that wait; above 1 once they would complete it.
    static float ProgressValue();
    /// Rewards wait, or the waiting points would complete a level below the top one.
    static bool IsReady();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTheme();
};

/// The badge of the pass button: on while the button is ready, showing how many rewards wait when some do.
class RedPoint_Pass_Btn : public RedPointItem {
public:
    Ref<Label> mP_Text;

    FIELDS_AFTER(RedPointItem, mP_Text)

    void onBadge_Update() override;
};
