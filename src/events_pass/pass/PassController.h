#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/saves/PassData.h"

/// The battle pass as the level flow feeds it: its start, and the points that won levels add.
class PassController : public Singleton<PassController> {
public:
    void Init();
    PassData& passData() const;
    /// Unlocked and never started, or booked and due.
    bool IsCanActivatePass() const;
    /// Starts a new cycle now.
    void ActivatePassEvent();
    /// Staged only while the pass runs; banked always.
    void AddStagingProgress(int n);
};
