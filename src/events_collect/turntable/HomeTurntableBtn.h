#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "home/buttons/HomeBtn.h"
#include "ui/badges/RedPointItem.h"

/// The turntable's entry on the home page: the won levels towards the next free spin, and a bubble that now and
/// then says how many are still needed.
class HomeTurntableBtn : public HomeBtn {
public:
    Ref<Image> progressImg;
    Ref<Label> progressText;
    Ref<Node> tipTran;  ///< the bubble
    Ref<Node> tipBubbleRect;
    Ref<Label> tipText;

    FIELDS_AFTER(HomeBtn, progressImg, progressText, tipTran, tipBubbleRect, tipText)

    void OnPageFirstEnter() override { PlayTipsAnim(); }
    void UpdateUI() override;
    bool IsValid() override;
    void OnBtnClick() override;
    void OnLanguageChanged() override { UpdateTipText(); }

    /// Pops the bubble up for a while, when wins are still needed for a free spin.
    void PlayTipsAnim();
    void PauseTipsAnim();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateTipText();

    Tween seq;
};

/// The badge of the turntable button: on while a spin is free.
class RedPoint_Turntable_Btn : public RedPointItem {
public:
    void onBadge_Update() override;
};
