/*
 * Keeps a block of overrides for each slot, made when first asked for, and tells which parts show.
 */
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(MeshRenderer);

PropertyBlock& MeshRenderer::Overrides(size_t slot) {
    if (slot >= overrides_.size()) overrides_.resize(slot + 1);
    return overrides_[slot];
}

bool MeshRenderer::IsPartShown(size_t part) const {
    return std::ranges::find(hiddenParts, static_cast<int>(part)) == hiddenParts.end();
}
