#pragma once

#include "foundation/core/Singleton.h"

/// The puzzle-picture collection, as the level asks about it: whether any picture is still to be collected.
class PuzzleController : public Singleton<PuzzleController> {
public:
    /// True when every group of the puzzle record is collected, and also when the record holds none.
    bool IsALLPuzzleCollected() const;
};
