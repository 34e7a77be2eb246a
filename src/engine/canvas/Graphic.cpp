/*
 * Rebuilds a graphic's quads on each call, then lets the node's live effects change quads and
 * style in component order, each on top of the last.
 */
#include "engine/canvas/Graphic.h"

#include "engine/core/Log.h"

QuadBatch::Style Graphic::Render(const View& view, std::vector<Quad>& quads) {
    quads.clear();
    Guarded([&] { Build(view, quads); });
    QuadBatch::Style style;
    for (const auto& component : node->Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->IsLive()) effect->Modify(quads, style);
    }
    return style;
}
