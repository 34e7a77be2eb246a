#pragma once

#include <optional>

#include "engine/render/MeshRenderer.h"

/// Colour helpers for a piece's look, through the overrides of its renderer rather than its shared materials.
namespace MeshUtil {

/// The renderer on the node itself; none without one.
Ref<MeshRenderer> GetRenderer(const Ref<Node>& object);
/// Writes "_Color" slot by slot, and stops at the first slot that already shows it.
void ChangeMaterialColor(const Ref<Node>& object, float r, float g, float b, float a);
/// The "_Color" override of the first slot; all zero without a renderer or an override.
Color GetMaterialColor(const Ref<Node>& object);

}  // namespace MeshUtil

/// Puts every plate below it, hidden ones included, on the pieces' physics layer, for a model built by hand.
class KaTongScriptSet : public Component {
public:
    void Init();
};

/// A block that takes one of a group of looks; the level template picks the group and the look.
class CubeRandomColor : public Component {
public:
    int randomIndex = 0;
    int randomGroup = 0;
    Ref<MeshRenderer> meshRenderer;
    FIELDS(randomIndex, randomGroup, meshRenderer)

    void Init(std::vector<std::shared_ptr<Material>> materials);
};
