// The darkening of a house that may not be built yet, and its undo.
#include "home/scene/BuildHomeItem.h"

namespace {

bool IsWater(const Material& material) { return material.name.find("Water") != std::string::npos; }

}  // namespace

// Water keeps a deep colour besides its main one; both darken from the water's own colours.
void BuildHomeItem::SetColorToBlack() {
    for (const Ref<BuildHomeArea>& area : _buildHomeAreas) {
        for (const Ref<BuildHomeFragment>& piece : area->buildObjAndTXs) {
            const Ref<MeshRenderer> renderer = piece->Renderer();
            if (!renderer) continue;
            for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
                const std::shared_ptr<Material>& material = renderer->materials[slot];
                // The key pairs the material with its renderer, so a material shared by two
                // renderers is darkened once for each. A repeated call finds the key and skips it;
                // otherwise the darkened colour would be stored as the original and multiplied
                // again.
                if (!material || originalColorsDict.contains({material.get(), &*renderer})) continue;
                PropertyBlock& block = renderer->Overrides(slot);
                // An override already on the slot wins over the material's colour, so the undo
                // brings back what was on show.
                const Color main = block.GetColor("_Color").value_or(material->color);
                block.SetColor("_Color", main * BlackCoefficient);
                Darkened stored{main, std::nullopt, slot};
                if (IsWater(*material)) {
                    // Without an override or a deep colour of its own, the water takes its main
                    // colour as read before darkening.
                    const Color deep = block.GetColor("_DeepColor").value_or(material->deepColor.value_or(main));
                    block.SetColor("_DeepColor", deep * BlackCoefficient);
                    stored.deep = deep;
                }
                originalColorsDict.emplace(std::pair{material.get(), &*renderer}, stored);
                darkenedKeys.emplace_back(material, renderer);
            }
        }
    }
}

void BuildHomeItem::RestoreOriginalColors() {
    for (const auto& [material, renderer] : darkenedKeys) {
        // A renderer that has gone since the darkening is skipped; its entry goes with the clear
        // below.
        if (!renderer) continue;
        // The lookup relies on both containers being filled together and cleared together, since
        // at() throws on a missing key.
        const Darkened& stored = originalColorsDict.at({material.get(), &*renderer});
        PropertyBlock& block = renderer->Overrides(stored.slot);
        block.SetColor("_Color", stored.original);
        if (stored.deep) block.SetColor("_DeepColor", *stored.deep);
    }
    originalColorsDict.clear();
    darkenedKeys.clear();
}
