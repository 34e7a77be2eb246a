// Aids for level templates and piece colours that the game itself does not call.
#include "gameplay/level/loading/TemplateAids.h"

#include "engine/scene/Layers.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/pieces/NailObj.h"

REGISTER_COMPONENT(KaTongScriptSet);
REGISTER_COMPONENT(CubeRandomColor);

namespace {

constexpr std::string_view kInstanceSuffix = " Instance";

}  // namespace

// Takes off one suffix at most: "Screw Instance" becomes "Screw", and "Screw Instance Instance"
// becomes "Screw Instance".
std::string NailObj::GetMeshName(std::string_view name) {
    if (name.ends_with(kInstanceSuffix)) name.remove_suffix(kInstanceSuffix.size());
    return std::string(name);
}

namespace MeshUtil {

Ref<MeshRenderer> GetRenderer(const Ref<Node>& object) { return object ? object->Get<MeshRenderer>() : nullptr; }

void ChangeMaterialColor(const Ref<Node>& object, float r, float g, float b, float a) {
    const Ref<MeshRenderer> renderer = GetRenderer(object);
    if (!renderer) return;
    const Color colour(r, g, b, a);
    // Runs at least once, so a renderer without materials still gets its override in slot 0.
    for (size_t slot = 0; slot < std::max<size_t>(renderer->materials.size(), 1); ++slot) {
        PropertyBlock& block = renderer->Overrides(slot);
        // A slot with no override equals no colour, so it is written.
        if (block.GetColor("_Color") == colour) return;
        block.SetColor("_Color", colour);
    }
}

Color GetMaterialColor(const Ref<Node>& object) {
    const Ref<MeshRenderer> renderer = GetRenderer(object);
    if (!renderer) return Color(0, 0, 0, 0);
    // Reads the override alone; a colour that only the shared material has comes back as all zero.
    return renderer->Overrides(0).GetColor("_Color").value_or(Color(0, 0, 0, 0));
}

}  // namespace MeshUtil

void KaTongScriptSet::Init() {
    // The same layer that ItemObj::OnCreate gives a plate.
    const int pieces = Layers::Named("CubeObj");
    for (const Ref<ItemObj>& plate : node->GetAllInChildren<ItemObj>(true)) plate->node->layer = pieces;
}

void CubeRandomColor::Init(std::vector<std::shared_ptr<Material>> materials) {
    // Replaces the whole list, so its length sets the number of slots afterwards.
    if (meshRenderer) meshRenderer->materials = std::move(materials);
}
