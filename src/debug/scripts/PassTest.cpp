/*
 * Lets a tester watch and drive the pass from a component. While it is enabled, the controller's
 * time signal runs RefreshUI, which copies the state and the remaining time into display fields.
 * The other methods pass their calls on to the pass controller, the shop, the pages or the event
 * bus.
 */
#include "debug/scripts/PassTest.h"

#include "engine/core/Log.h"
#include "events_pass/pass/PassController.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerUtil.h"
#include "shop/purchase/ShopController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(PassTest);

namespace {

constexpr auto kBookingDelay = std::chrono::seconds(5);

PassController& Pass() { return PassController::instance(); }

void BuyRow(int shopId) {
    // An id with no row in the shop table buys nothing.
    if (const auto row = ConfigData::game_shop->GetById(shopId)) ShopController::instance().Buy(*row, nullptr, "");
}

}  // namespace

void PassTest::OnEnable() {
    // Registered under the same reference that OnDisable removes, so the two must keep matching.
    Pass().OnTimeChane.Add(Ref<Object>(this), [this] { RefreshUI(); });
}

void PassTest::OnDisable() { Pass().OnTimeChane.Remove(Ref<Object>(this)); }

void PassTest::RefreshUI() {
    if (!Pass().IsInitialized()) return;
    // Cooldown is tested first and so takes precedence over the activated state.
    if (Pass().IsInCooldown()) {
        PassStateStr = "通行证冷却状态";
        remainingPassTime = Pass().GetRemainingCooldownTime();
    } else if (Pass().GetCurrentPassState() == PassState::Activated) {
        PassStateStr = "通行证激活状态";
        remainingPassTime = Pass().GetRemainingPassTime();
    } else {
        // In any other state the fields keep their last values.
        return;
    }
    FormatRemainingPassTime = TimerUtil::FormatRemainingPassTime(remainingPassTime, 2);
}

bool PassTest::IsByPassAndActivatePass() const {
    return Pass().IsInitialized() && Pass().GetCurrentPassState() == PassState::Activated &&
           Pass().passData().IsBuyPass;
}

bool PassTest::IsCanEightEnergy() const {
    const PassData& data = Pass().passData();
    // The purchase flags count only while the pass is active. Either of these two is enough,
    // whereas IsByPassAndActivatePass looks at IsBuyPass alone.
    return Pass().IsInitialized() && Pass().GetCurrentPassState() == PassState::Activated &&
           (data.IsBuyHeightPass || data.IsBuyUpgratePass);
}

void PassTest::ActivatePass() { Pass().ActivatePassEvent(); }
void PassTest::OpenPassTips() { Pages().PushView(UIConfig::UIPassTipsPage); }
void PassTest::OpenPassui() { Pages().PushView(UIConfig::UIPassPage); }
void PassTest::BuyHeightPass() { BuyRow(PassController::kHighPassShopId); }
void PassTest::UpgrateHeightPass() { BuyRow(PassController::kBasicPassShopId); }

void PassTest::SchedulePass() {
    // Counts from the server's time, not the device's: at 12:00:00 the booking is for 12:00:05.
    const DateTime at = TimerUtil::GetServerDateTime() + kBookingDelay;
    Pass().SchedulePassActivation(at);
    Log::Info(fmt::format("已预定在 {0} 激活通行证。", FormatDateTime(at, "yyyy-MM-dd HH:mm:ss")));
}

// Makes the same three calls, in the same order, as the panel's command for ending the pass.
void PassTest::ResetPassCycle() {
    Pass().ResetPassCycle();
    Pass().SchedulePassForNextDay();
    Pass().SwitchToNextTheme();
}

void PassTest::AddPassProgress(int rate) { Pass().AddStagingProgress(rate); }
// Writes the controller's setting directly; the panel's command for a short pass sets this and the
// cooldown to 10 seconds each.
void PassTest::SetPassDuringTime(int seconds) { Pass().cycleDuration = TimeSpan(seconds); }
void PassTest::SetPassLQDuringTime(int seconds) { Pass().cooldownDuration = TimeSpan(seconds); }

void PassTest::JumpTo(int index) {
    // Does nothing while no list is assigned.
    if (scrollViewEx) scrollViewEx->JumpTo(index);
}

void PassTest::TestAnim() { Bus().Publish(EventID_Pass_UnlockUI); }
