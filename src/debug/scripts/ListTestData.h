#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Lists.h"

/// One item of the list tests: a size class for its cell ("XXL" to "S"), and a text of random length.
struct DefaultScrollItemData {
    std::string name, longString;
};

/// One item of the list of three kinds of cell: 1 a head, 2 a body, 3 an end.
struct MyScrollItemData {
    int index = 0;
};

namespace ListTestData {

/// "XXL" above 0.8 of a random value, then "XL", "L", "M" by fifths, and "S".
std::string RandomSizeName();
/// 1 to 99 letters from A to Y, and a line break.
std::string RandomLongString();
DefaultScrollItemData RandomItem();
/// A position from 0 to `count`, both included.
int RandomInsertPlace(size_t count);
/// The width and height of a cell by its size class, with these heights for XXL, XL, L, M and anything else.
Vec2 SizeByName(const std::string& name, float width, const std::array<float, 5>& heights);
/// Shows "name_index" on the cell's child "Text".
void ShowName(const Ref<Node>& cell, const DefaultScrollItemData& item, int index);
/// The milliseconds that `run` takes.
double TimeMs(const std::function<void()>& run);

}  // namespace ListTestData
