#pragma once

#include "engine/core/Object.h"

/// Asks before a level with a won puzzle piece is left: `leave` runs on confirming, `stay` (if any) on backing out.
void ConfirmLeaving(Action leave, Action stay);
