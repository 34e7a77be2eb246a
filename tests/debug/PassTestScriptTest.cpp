/*
 * Runs the pass's debug script against the live PassController and checks that the two agree. The
 * fixture starts a game and puts the script on a node; the test then walks one pass through
 * activation, purchase and cooldown, each stage building on the state the last one left.
 */
#include "debug/scripts/PassTest.h"
#include "events_pass/pass/PassController.h"
#include "support/GameTest.h"

namespace {

constexpr int kPassLevel = 12;

/// The pass's test script, on a node of a test scene, driving the real pass.
class PassTestScript : public GameTest {
protected:
    void SetUp() override {
        GiveRecord("PlayerSaveData", {{"level", kPassLevel}});
        Start();
        script = Make("PassTest: {}")->Get<PassTest>();
        driver->Wait(0.1);
    }
    static PassController& Pass() { return PassController::instance(); }
    Ref<PassTest> script;
};

TEST_F(PassTestScript, ItActivatesShowsTheTimeLeftAndBuysThroughTheStore) {
    script->ActivatePass();
    driver->Wait(1.5);
    EXPECT_EQ(script->PassStateStr, "通行证激活状态");
    EXPECT_FALSE(script->FormatRemainingPassTime.empty());
    EXPECT_FALSE(script->IsCanEightEnergy());

    script->BuyHeightPass();
    driver->WaitUntil([] { return Pass().passData().IsBuyHeightPass; }, 5);
    EXPECT_TRUE(script->IsCanEightEnergy());

    // Both times are cut to ten seconds before the reset, so the cooldown that follows has at most
    // ten seconds to show.
    script->SetPassDuringTime(10);
    script->SetPassLQDuringTime(10);
    EXPECT_EQ(Pass().cycleDuration, std::chrono::seconds(10));
    script->ResetPassCycle();
    driver->Wait(1.5);
    EXPECT_EQ(script->PassStateStr, "通行证冷却状态");
    EXPECT_LE(script->remainingPassTime, std::chrono::seconds(10));

    script->OpenPassui();
    EXPECT_TRUE(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIPassPage); }, 3));
}

}  // namespace
