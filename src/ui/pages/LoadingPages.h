#pragma once

#include "engine/canvas/Label.h"
#include "ui/pages/UIBase.h"

/// Covers the screen during a purchase. It counts its opens, and closes itself when its time is up.
/// Its data, if any, is that time in seconds (a float).
class UILoadingPage : public UIBase {
public:
    void InitView() override;
    void Close() override;
    void CloseLoading();

protected:
    void OnUpdate() override;

private:
    int LoadingNum = 0;
    float duration = 0, timer = 0;
};

/// Covers the screen while a level or the houses load.
class UILoadingScenePage : public UILoadingPage {
public:
    void InitEvent() override;
    void InitView() override;

protected:
    void OnUpdate() override;

private:
    Ref<Label> loadingTxt;
    float loadingTimer = 0;
    int loadingDotIndex = 0;
};
