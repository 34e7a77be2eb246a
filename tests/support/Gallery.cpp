/*
 * Checks every non-empty label among the canvas items and then saves the screen, once for each
 * language.
 */
#include "support/Gallery.h"

#include "engine/canvas/Label.h"

INSTANTIATE_TEST_SUITE_P(Pictures, Gallery, testing::Values("en", "chs", "cht"),
                         [](const auto& language) { return language.param; });

// The base constructor has already set en_GB, so this overrides it, and it does so before a test
// can call Start.
Gallery::Gallery() { setenv("LC_ALL", GetParam() == "chs" ? "zh_CN" : GetParam() == "cht" ? "zh_TW" : "en_GB", 1); }

void Gallery::Shoot(const std::string& name) {
    constexpr float kSmallestText = 22;
    for (const Canvas::Item& item : Canvas::Items()) {
        auto* label = dynamic_cast<Label*>(item.graphic);
        if (!label || label->text.empty()) continue;
        SCOPED_TRACE(name + ": " + label->node->Path() + " says " + label->text);
        EXPECT_FALSE(label->Overflows());
        EXPECT_EQ(label->MissingGlyphs(), "");
        // A label whose minSize is below its fontSize is judged by the smaller of the two.
        EXPECT_GE(std::min(label->fontSize, label->minSize), kSmallestText);
    }
    const std::filesystem::path folder = BuildFolder() / "gallery" / GetParam();
    std::filesystem::create_directories(folder);
    driver->Screen().Capture().Save(folder / (name + ".png"));
}
