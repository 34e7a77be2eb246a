#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Fields.h"

/// The puzzle piece on the puzzle block. Once the block is freed it flies to the middle of the screen, then into the
/// puzzle counter of the game page, and tells the page when it is there.
class Box_PuzzleSlice : public Component {
public:
    float duration = 0.6f;          ///< seconds to the middle; the leg to the counter takes a third of it
    float distanceFromCamera = 20;  ///< world units in front of the main camera
    Vec3 targetPosition{0};         ///< where the current leg ends, in the world

    FIELDS(duration, distanceFromCamera)

    /// Starts the flight and leaves it to run.
    void PlayCollectAnim();
    Task MoveObjectToCenter();
    Task MoveObjectToPuzzleTitle();

private:
    Task CollectAnim();
};
