#pragma once

#include "foundation/core/Checked.h"
#include "foundation/tables/PassRows.h"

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
