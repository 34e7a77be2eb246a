/*
 * Turns renderers into triangles in the camera's space and draws them in as few calls as their
 * order allows. Collect makes an item for each visible part, and another for its outline. Add
 * places the items in parallel, then joins them in order, and calls Flush whenever the key
 * changes. Vertices left after the last Add stay undrawn until the caller flushes. Flush uses the
 * projection set at that moment, so flush before changing it.
 */
#include "engine/render/MeshBatch.h"

#include <GLES3/gl3.h>

#include <execution>

#include "engine/render/Program.h"

namespace {

// A "_Borderwidth" of 0.5 makes a rim 0.02 wide in fill space.
constexpr float kUnitsPerBorderWidth = 0.04f;

/// Sets the item up to be cut at its fill. False when nothing of it shows.
bool ApplyFill(const MeshRenderer& renderer, const PropertyBlock& overrides, MeshBatch::Item& item) {
    const std::optional<float> fill = overrides.GetFloat("_Fill");
    if (!fill) return true;
    // Without a direction the fill rises along y. Fractions are cut off and values out of range go
    // to the nearest axis, so 7 means z.
    const int axis = std::clamp(static_cast<int>(overrides.GetFloat("_DissolveDirection").value_or(1)), 0, 2);
    const Mat4 world = renderer.node->WorldMatrix();
    const Mat4 toFillSpace = renderer.fillSpace ? glm::inverse(renderer.fillSpace->WorldMatrix()) * world : world;
    // Transposing makes the matrix's rows reachable, and the chosen row gives a vertex's
    // coordinate along the axis. The dot product is then fill minus coordinate: with a fill of 2,
    // a vertex at 0.5 gets 1.5, and one at 3 gets -1, above the cut.
    item.belowFill = Vec4(0, 0, 0, *fill) - glm::transpose(toFillSpace)[axis];

    const float border = overrides.GetFloat("_Borderwidth").value_or(0) * kUnitsPerBorderWidth;
    bool shows = false;
    for (const Mesh::Vertex& vertex : item.part->vertices) {
        const float below = glm::dot(item.belowFill, Vec4(vertex.position, 1));
        shows = shows || below > 0;
        // A part that lies below the fill by at least the rim's width is drawn as an ordinary
        // mesh, with its back faces dropped.
        item.key.filled = item.key.filled || below < border;
    }
    const Color rim = overrides.GetColor("_Bordercolor").value_or(kWhite);
    // The border belongs to the key, so it is set only for cut items; others would split into more
    // draw calls for nothing.
    if (item.key.filled) item.key.border = {rim.r, rim.g, rim.b, border};
    return shows;
}

}  // namespace

MeshBatch::MeshBatch()
    : stream_(sizeof(Vertex), {{3, false, offsetof(Vertex, position)},
                               {3, false, offsetof(Vertex, normal)},
                               {2, false, offsetof(Vertex, uv)},
                               {4, true, offsetof(Vertex, color)},
                               {3, false, offsetof(Vertex, glossMetalFill)}}) {}

void MeshBatch::Collect(MeshRenderer& renderer, const Mat4& view, std::vector<Item>& items) {
    const Vec3 scale = renderer.node->WorldScale();
    // A node flattened to nothing shows nothing, and its matrix has no inverse for the normals.
    if (!renderer.mesh || renderer.materials.empty() || std::abs(scale.x * scale.y * scale.z) < 1e-12f) return;
    const Mat4 toView = view * renderer.node->WorldMatrix();
    for (size_t part = 0; part < renderer.mesh->parts.size(); ++part) {
        if (!renderer.IsPartShown(part)) continue;
        // Parts past the last material share that slot's overrides too.
        const size_t slot = std::min(part, renderer.materials.size() - 1);
        const Material* material = renderer.materials[slot].get();
        if (!material) continue;
        // Valid only within this round: asking for a higher slot may move the blocks.
        const PropertyBlock& overrides = renderer.Overrides(slot);
        Item item{{.unlit = material->unlit}, &renderer.mesh->parts[part], material, toView};
        if (!ApplyFill(renderer, overrides, item)) continue;
        if (material->texture) item.key.texture = &material->texture->Repeating();
        item.color = overrides.GetColor("_Color").value_or(material->color);
        // Without a second colour both are equal, overrides included, and Place then skips the
        // mixing.
        item.deepColor = overrides.GetColor("_DeepColor").value_or(material->deepColor.value_or(item.color));
        if (!material->transparent) item.color.a = item.deepColor.a = 1;
        items.push_back(item);

        if (material->outlineWidth > 0) {
            // The new key drops texture and fill, so an outline is plain and uncut.
            item.key = {.unlit = true, .outline = true};
            item.color = item.deepColor = material->outlineColor;
            items.push_back(item);
        }
    }
}

void MeshBatch::Add(std::span<const Item* const> items) {
    // The list never shrinks, so pieces keep their memory for the next call.
    if (pieces_.size() < items.size()) pieces_.resize(items.size());
    const auto pieces = std::span(pieces_).first(items.size());
    for (size_t i = 0; i < items.size(); ++i) pieces[i].item = items[i];
    // Each thread writes to its own piece only. Joining, and the GL calls in Flush, stay in the
    // loop below on the calling thread, so the result does not depend on which piece is done
    // first.
    std::for_each(std::execution::par, pieces.begin(), pieces.end(), [this](Piece& piece) { Place(piece); });

    for (const Piece& piece : pieces) {
        // Flush draws with key_, so it must run before the new key is stored.
        if (piece.item->key != key_) Flush();
        key_ = piece.item->key;
        const auto base = static_cast<uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), piece.vertices.begin(), piece.vertices.end());
        const size_t end = indices_.size();
        indices_.resize(end + piece.indices.size());
        std::ranges::transform(piece.indices, indices_.begin() + end, [base](uint32_t index) { return base + index; });
        if (coverage_) coverage_->Add(piece.coverage);
    }
}

void MeshBatch::Place(Piece& piece) const {
    const Item& item = *piece.item;
    const Key& key = item.key;
    const Mesh::Part& part = *item.part;
    const Material& material = *item.material;
    piece.vertices.clear();
    piece.indices.clear();
    piece.coverage = {};

    // Normals need the inverse transpose to stay upright under uneven scale.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(item.toView)));
    // All positions are worked out first, because a face can be tested only when its three corners
    // are known.
    piece.places.clear();
    for (const Mesh::Vertex& source : part.vertices) {
        Vec3 position = TransformPoint(item.toView, source.position);
        if (key.outline) position += Normalized(forNormals * source.normal) * material.outlineWidth;
        piece.places.push_back(position);
    }

    const Vec4 color = glm::clamp(item.color.Channels(), 0.0f, 1.0f);
    const Vec4 deep = glm::clamp(item.deepColor.Channels(), 0.0f, 1.0f);
    // A darkened surface must not keep its full highlight.
    const float gloss = material.gloss * Clamp01(4 * std::max({deep.r, deep.g, deep.b}));
    // Remembers where each source vertex went: the first kept face to use it adds it, later ones
    // share it, and a vertex that no kept face uses is never added.
    piece.placed.assign(part.vertices.size(), kNotPlaced);
    const auto place = [&](uint32_t index) {
        if (piece.placed[index] != kNotPlaced) return piece.placed[index];
        const Mesh::Vertex& source = part.vertices[index];
        const Vec3 normal = Normalized(forNormals * source.normal);
        const Vec4 own = key.outline ? Vec4(255) : Vec4(source.color);
        // The normal's z tells how squarely the surface faces along the view axis. At 0 the deep
        // colour weighs 0.7; from 0.3 on it takes over fully.
        const Vec4 shade = deep == color ? color : glm::mix(color, deep, Clamp01(0.7f + std::abs(normal.z)));
        // Written in place: a vertex built aside and copied in stalls on the copy.
        Vertex& placed = piece.vertices.emplace_back();
        placed.position = piece.places[index];
        placed.normal = normal;
        placed.uv = source.uv * material.tiling;
        // Colours were clamped to 0 to 1, so the result fits a byte; the 0.5 rounds: 255 * 0.5 +
        // 0.5 gives 128.
        placed.color = glm::u8vec4(own * shade + 0.5f);
        placed.glossMetalFill = {gloss, material.metal,
                                 key.filled ? glm::dot(item.belowFill, Vec4(source.position, 1)) : 0};
        if (coverage_) piece.coverage.Add(projection_, placed.position);
        return piece.placed[index] = static_cast<uint32_t>(piece.vertices.size() - 1);
    };

    // An outline is the mesh turned inside out; a mirrored node turns it too.
    const bool insideOut = (glm::determinant(glm::mat3(item.toView)) < 0) != key.outline;
    // This element is -1 in the usual perspective matrix and 0 in an orthographic one.
    const bool perspective = projection_[2][3] != 0;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        std::array<uint32_t, 3> corners{part.indices[i], part.indices[i + 1], part.indices[i + 2]};
        if (insideOut) std::swap(corners[1], corners[2]);
        // A cut mesh keeps its back faces, since they are what shows through the opening.
        if (!key.filled && TurnsAway(piece.places, corners, perspective)) continue;
        for (const uint32_t corner : corners) piece.indices.push_back(place(corner));
    }
}

bool MeshBatch::TurnsAway(const std::vector<Vec3>& places, const std::array<uint32_t, 3>& corners,
                          bool perspective) const {
    const Vec3 a = places[corners[0]], b = places[corners[1]], c = places[corners[2]];
    // For a = (0, 0, -5), b = (1, 0, -5), c = (0, 1, -5) this is (0, 0, 1). Its product with a is
    // -5, so the face is kept. A face without area gives 0 and is dropped.
    const Vec3 facing = glm::cross(b - a, c - a);
    // In perspective the eye is at the origin; otherwise it looks down -z from afar.
    return (perspective ? glm::dot(facing, a) : -facing.z) >= 0;
}

void MeshBatch::Flush() {
    if (indices_.empty()) return;
    // A textured, lit batch asks for "TEXTURED LIT "; Link skips the empty word after the last
    // blank.
    const std::string features =
        std::string(key_.texture ? "TEXTURED " : "") + (key_.unlit ? "" : "LIT ") + (key_.filled ? "FILLED" : "");
    const Program& program = Program::Use("surface", features).Set("projection", projection_);
    if (key_.filled) program.Set("border", Vec4(key_.border[0], key_.border[1], key_.border[2], key_.border[3]));
    if (key_.texture) glBindTexture(GL_TEXTURE_2D, key_.texture->Handle());
    // A mesh that is cut open shows its inside, painted as the cut.
    key_.filled ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    stream_.Draw(std::as_bytes(std::span(vertices_)), indices_);
    vertices_.clear();
    indices_.clear();
}
