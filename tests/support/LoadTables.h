#pragma once

#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "foundation/tables/ConfigData.h"

/// Loads the game's own tables as start-up does, running frames meanwhile.
inline void LoadTables() {
    bool loaded = false;
    ConfigData::Step1([&] { loaded = true; });
    constexpr int kMostFrames = 600;
    for (int frame = 0; !loaded && frame < kMostFrames; ++frame) FrameLoop::Step();
    ASSERT_TRUE(loaded);
}
