#pragma once

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

/// A coin that flies from the nut bar into the house on a build tap, in one of six bright colours.
class BuildHomeCoin : public Component {
public:
    static constexpr std::array<const char*, 6> colorStrings = {"B32DCB", "00E6FF", "0649F3",
                                                                "FFC200", "00B019", "DE1F00"};

    void GenerateColor();

private:
    Ref<MeshRenderer> objectRenderer;
    /// Its own chance, so that looks never change what the rules draw.
    Dice dice{static_cast<uint64_t>(Id())};
};
