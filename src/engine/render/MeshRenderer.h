#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// Draws a mesh at its node. A part beyond the list of materials takes the last one.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    /// The node in whose space "_Fill" is measured; without one, the world.
    Ref<Node> fillSpace;
    /// Among transparent things, a higher order is drawn later.
    int sortingOrder = 0;
    /// Parts of the mesh that are not drawn, for those that something else covers for now.
    std::vector<int> hiddenParts;

    FIELDS(mesh, materials, fillSpace, sortingOrder, hiddenParts)

    PropertyBlock& Overrides(size_t slot);
    bool IsPartShown(size_t part) const;

private:
    std::vector<PropertyBlock> overrides_;
};
