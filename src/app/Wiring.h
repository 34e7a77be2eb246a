#pragma once

/// Connects the signals by which the lower floors reach the features.
void WireFloors();
