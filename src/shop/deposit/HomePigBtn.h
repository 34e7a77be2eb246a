#pragma once

#include "engine/canvas/CountdownLabel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "home/buttons/HomeBtn.h"

/// The piggy bank on the home page: how full it is, and once full, how long until it empties.
class HomePigBtn : public HomeBtn {
public:
    Ref<Image> progressImg;
    Ref<Label> progressText, progressTextFul;
    /// Shows while the bank is full, with IsFuLLText and the countdown.
    Ref<Node> IsFuLL;
    Ref<Label> IsFuLLText;
    Ref<CountdownLabel> FullClearTime;
    /// Shows while the bank is still filling.
    Ref<Node> NoFullImage;

    FIELDS_AFTER(HomeBtn, progressImg, progressText, progressTextFul, IsFuLL, IsFuLLText, FullClearTime, NoFullImage)

    void Init() override;
    bool IsValid() override;
    void UpdateUI() override;
    void OnBtnClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemUpdateNum(const Payload& item);
};
