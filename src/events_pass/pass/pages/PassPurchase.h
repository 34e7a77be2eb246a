#pragma once

#include "engine/core/Object.h"

/// Buys one of the pass's shop rows. When the shop grants it, `granted` runs; then the reward page that the shop may
/// show is waited out and the pass's padlocks are told to open. Nothing is left to run once `owner` has gone.
void BuyPassRow(Object& owner, int shopId, Action granted = nullptr);
