/*
 * Gives the coin one randomly drawn colour, the same on each material slot.
 */
#include "home/scene/BuildHomeCoin.h"

#include "foundation/util/Utils.h"

REGISTER_COMPONENT(BuildHomeCoin);

void BuildHomeCoin::GenerateColor() {
    if (!objectRenderer) objectRenderer = node->GetInChildren<MeshRenderer>(true);
    if (!objectRenderer) return;
    const Color color = Utils::HexToColor(colorStrings[dice.Range(0, static_cast<int>(colorStrings.size()))]);
    // Slot 0 is coloured even when the renderer lists no materials.
    for (size_t slot = 0; slot < std::max<size_t>(objectRenderer->materials.size(), 1); ++slot) {
        objectRenderer->Overrides(slot).SetColor("_Color", color);
    }
}
