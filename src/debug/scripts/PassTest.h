#pragma once

#include "engine/canvas/Lists.h"
#include "foundation/time/DateTime.h"

/// A tester's handle on the battle pass for a test scene: its state and time left, and buttons' worth of actions
/// that activate, book, buy, fill and reset it. Nothing in the game makes one.
class PassTest : public Component {
public:
    Ref<DynamicList> scrollViewEx;

    FIELDS(scrollViewEx)

    TimeSpan remainingPassTime{};
    std::string FormatRemainingPassTime, PassStateStr;

    void RefreshUI();
    bool IsByPassAndActivatePass() const;
    bool IsCanEightEnergy() const;

    void ActivatePass();
    void BuyPass() {}
    void OpenPassShop() {}
    void OpenPassTips();
    void OpenPassui();
    void BuyHeightPass();
    void UpgrateHeightPass();
    void SchedulePass();
    void ResetPassCycle();
    void AddPassProgress(int rate);
    void SetPassDuringTime(int seconds);
    void SetPassLQDuringTime(int seconds);
    void JumpTo(int index);
    void TestAnim();

protected:
    void OnStart() override { node->KeepAcrossScenes(); }
    void OnEnable() override;
    void OnDisable() override;
};
