#pragma once

#include "support/GameTest.h"

/// A test that runs once in each language and takes pictures of pages: TEST_P(Gallery, Name).
/// `./check gallery` runs them, into build/gallery/<language>/.
class Gallery : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    Gallery();

    /// Writes <name>.png. Fails for a label in sight that overflows its box, is too small or lacks a glyph.
    void Shoot(const std::string& name);
};
