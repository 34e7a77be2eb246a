#pragma once

#include "foundation/core/Singleton.h"

/// The player's avatars: which are unlocked, and which one is worn.
class SkinController : public Singleton<SkinController> {
public:
    void Init();
    /// The inventory saves the record right after.
    void SetUnlock(int id);
    /// Unlocks every avatar that the player's level has earned.
    void CheckUnlock();
    int CurrentSkinId() const;
};
