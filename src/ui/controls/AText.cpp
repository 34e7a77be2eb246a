/*
 * Cuts a text that is too wide from its end, by code points, until it fits together with its
 * suffix.
 */
#include "ui/controls/AText.h"

#include "engine/core/Text.h"

REGISTER_COMPONENT(AText);

void AText::SetText(const std::string& value) {
    // IsMaxWidth measures oldStr, so this must come first.
    text = oldStr = value;
    if (!IsMaxWidth()) return;
    std::u32string kept = Text::Decode(value);
    while (!kept.empty() && MeasureWidth(Text::Encode(kept) + Suffix) > static_cast<float>(MaxWigth)) kept.pop_back();
    text = Text::Encode(kept) + Suffix;
}
