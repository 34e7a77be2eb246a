#pragma once

#include "foundation/core/Singleton.h"

/// Level progression: which level the player is on, and which level row that plays now.
class LevelController : public Singleton<LevelController> {
public:
    /// The player's level, counted from 1.
    int LevelId() const;
    /// The id of the level row to play now.
    int GetRealLevId() const;
    /// The design's own number of the level being played.
    int GetRealid() const;
};
