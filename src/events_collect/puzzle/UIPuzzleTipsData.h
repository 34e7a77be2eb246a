#pragma once

#include "engine/core/Object.h"

/// The data of the page that asks before a level with a won puzzle piece is left: what confirming does, and what
/// backing out does (nothing when unset).
struct UIPuzzleTipsData {
    Action CAction, BAction;
};
