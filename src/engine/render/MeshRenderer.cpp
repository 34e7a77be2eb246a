#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(MeshRenderer);

PropertyBlock& MeshRenderer::Overrides(size_t slot) {
    if (slot >= overrides_.size()) overrides_.resize(slot + 1);
    return overrides_[slot];
}
