/*
 * Makes random items for the list tests and helps cells to size and label themselves.
 */
#include "debug/scripts/ListTestData.h"

#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "foundation/util/Utils.h"

namespace ListTestData {

namespace {

constexpr int kLongestString = 100;  ///< exclusive
// The upper end is exclusive, as with kLongestString, so 'Z' itself never appears.
constexpr char kFirstLetter = 'A', kPastLastLetter = 'Z';

}  // namespace

std::string RandomSizeName() {
    // One draw is held against falling limits: 0.7 gives "XL", and so does exactly 0.8.
    const float value = Random::Value();
    if (value > 0.8f) return "XXL";
    if (value > 0.6f) return "XL";
    if (value > 0.4f) return "L";
    if (value > 0.2f) return "M";
    return "S";
}

std::string RandomLongString() {
    const int length = Random::Range(1, kLongestString);
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(Random::Range(kFirstLetter, kPastLastLetter));
    return text + "\n";
}

DefaultScrollItemData RandomItem() { return {RandomSizeName(), RandomLongString()}; }

// The + 1 lets `count` itself come up, an insert after the last item; an empty list gives 0.
int RandomInsertPlace(size_t count) { return Random::Range(0, static_cast<int>(count) + 1); }

Vec2 SizeByName(const std::string& name, float width, const std::array<float, 5>& heights) {
    static const std::array<std::string, 4> kNames{"XXL", "XL", "L", "M"};
    // A name not listed, "S" among them, yields end(), whose distance of 4 picks the last height.
    const auto found = std::ranges::find(kNames, name);
    return {width, heights[static_cast<size_t>(found - kNames.begin())]};
}

void ShowName(const Ref<Node>& cell, const DefaultScrollItemData& item, int index) {
    cell->SetActive(true);
    // A cell without such a label is still activated.
    if (const Ref<Label> text = Utils::FindAndGetComponent<Label>(cell, "Text"))
        text->SetText(item.name + "_" + std::to_string(index));
}

double TimeMs(const std::function<void()>& run) {
    // The steady clock is unaffected by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace ListTestData
