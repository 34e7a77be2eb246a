#pragma once

#include "foundation/core/Singleton.h"

/// The album: one picture for each level of the list, unlocked by winning that level.
class CollectController : public Singleton<CollectController> {
public:
    void Init();
    /// Unlocks the picture of a level once. The save-all of the win writes it.
    void SetUnlock(int levelId);
    int GetCurrentUnlockNum() const;
    int GetMaxNum() const;
};
