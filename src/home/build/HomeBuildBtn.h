#pragma once

#include "engine/canvas/Effects.h"
#include "engine/canvas/Label.h"
#include "engine/core/Task.h"
#include "home/buttons/HomeBtn.h"

/// The home page's way into the decoration page. Grey and locked until the houses open, it shows a red dot while the
/// nuts owned pay for the next step of the shown house.
class HomeBuildBtn : public HomeBtn {
public:
    Ref<Node> redDot;
    Ref<Node> Lock;
    Ref<Label> LockTest;
    /// Where the tutorial's finger points.
    Ref<Node> FP;

    FIELDS_AFTER(HomeBtn, redDot, Lock, LockTest, FP)

    void Init() override;
    /// Takes the locked look away at once.
    void UnlockAnim();
    void OnBtnClick() override;
    /// The debug panel's way in: it opens the page whatever the lock, and completes once the page shows.
    Task GMInBuild();

protected:
    void OnUpdate() override;

private:
    Task Open();

    std::vector<Ref<GreyEffect>> effects;
};
