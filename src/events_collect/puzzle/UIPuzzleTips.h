#pragma once

#include "events_collect/puzzle/UIPuzzleTipsData.h"
#include "ui/pages/UIBase.h"

/// Asks before the player leaves a level whose puzzle piece was already freed, since leaving loses it.
/// Its data is a UIPuzzleTipsData.
class UIPuzzleTips : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

    /// Leaves.
    void OnclickCFBtn();
    /// Stays.
    void OnclickBBtn();

private:
    UIPuzzleTipsData data;
};
