#pragma once

#include "events_pass/pass/PassController.h"
#include "foundation/core/Checked.h"
#include "foundation/tables/PassRows.h"
#include "foundation/time/TimerUtil.h"

/// The kinds of row on the pass page's list.
enum class PSIType { None, Head, Body, End };

/// One row of the pass page's list: a level of the current theme, or the bank at the end. The level's progress
/// is looked up afresh whenever it is read, so that a row never holds a record that a new cycle has replaced.
struct PassScrollItemData {
    PSIType psiType = PSIType::None;
    /// None on the bank row.
    Checked<const Game_PassCfg> GamePassCfg;

    int Level() const { return GamePassCfg ? GamePassCfg->Level : -1; }
};

/// The time left in the cycle, or during the pause until the next one; nothing before the first cycle.
inline std::string PassCountdownText() {
    /// Days and hours, or hours and minutes, or minutes and seconds.
    constexpr int kDetail = 2;
    const PassController& pass = PassController::instance();
    switch (pass.GetCurrentPassState()) {
        case PassState::Activated: return TimerUtil::FormatRemainingPassTime(pass.GetRemainingPassTime(), kDetail);
        case PassState::InBooking: return TimerUtil::FormatRemainingPassTime(pass.GetRemainingCooldownTime(), kDetail);
        case PassState::None: break;
    }
    return "";
}
