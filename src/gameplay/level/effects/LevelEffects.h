#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

/// Plays the level's bursts where things happen: a box that closes, a plate that falls or breaks, a won level.
/// Each effect is a hidden node of the level's template, copied for every play so that several can overlap.
class LevelEffects : public Component {
public:
    static inline Ref<LevelEffects> instance;

    Ref<Node> boxBurst;  ///< sparks and stars at a box as its lid comes down
    Ref<Node> dust;      ///< a puff where a plate comes loose or breaks
    Ref<Node> confetti;  ///< thrown over the model once the level is won
    float lifeSeconds = 2.5f;

    FIELDS(boxBurst, dust, confetti, lifeSeconds)

    /// A puff of dust at a world position; nothing while no level is shown.
    static void PlayDust(Vec3 at);

protected:
    void OnCreate() override;

private:
    void Play(const Ref<Node>& effect, Vec3 at);
};
