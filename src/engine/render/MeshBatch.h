#pragma once

#include <span>
#include <vector>

#include "engine/render/Coverage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VertexStream.h"

/// Gathers mesh parts into one draw call for as long as they share a shader and a texture.
/// Vertices are placed on the processor: without a GPU that costs no more, and every plate has a mesh of its own.
/// Faces that turn their back to the eye are dropped there too, with the vertices only they use: without a GPU each
/// vertex sent is shaded, which costs more than the test. The rasteriser's threads wait while parts are placed, so
/// parts added together are placed side by side on the processor's threads.
class MeshBatch {
public:
    /// What cannot change within a draw call.
    struct Key {
        const Texture* texture = nullptr;
        bool unlit = false, filled = false, outline = false;
        std::array<float, 4> border{};  ///< colour and width of a fill's rim
        auto operator<=>(const Key&) const = default;
    };
    /// One part of one renderer, with its overrides applied.
    struct Item {
        Key key;
        const Mesh::Part* part;
        const Material* material;
        Mat4 toView;
        Color color, deepColor;
        Vec4 belowFill{0};  ///< dot(belowFill, (vertex, 1)) is how far below the fill a vertex lies
    };

    MeshBatch();
    /// Adds the items that draw a renderer as seen through `view`.
    static void Collect(MeshRenderer& renderer, const Mat4& view, std::vector<Item>& items);

    void SetProjection(const Mat4& projection) { projection_ = projection; }
    /// From now on, where the vertices drawn go is added to `coverage`; none for not keeping track.
    void Track(Coverage* coverage) { coverage_ = coverage; }
    /// Adds the items in order; a change of key starts another draw call.
    void Add(std::span<const Item* const> items);
    void Add(const Item& item) {
        const Item* one = &item;
        Add({&one, 1});
    }
    void Flush();

private:
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;
        glm::u8vec4 color;
        Vec3 glossMetalFill;
    };

    /// One item placed on its own, to join the batch after.
    struct Piece {
        const Item* item = nullptr;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;  ///< into `vertices`
        Coverage coverage;
        /// Every vertex of the part in the camera's space, and where each went in `vertices`.
        std::vector<Vec3> places;
        std::vector<uint32_t> placed;
    };

    /// Fills the piece from its item. It reads only the item and the batch's settings, so pieces may be placed at once.
    void Place(Piece& piece) const;
    /// Whether a face shows its back to the eye, as the culling of its draw call would find.
    bool TurnsAway(const std::vector<Vec3>& places, const std::array<uint32_t, 3>& corners, bool perspective) const;

    static constexpr uint32_t kNotPlaced = UINT32_MAX;

    VertexStream stream_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Piece> pieces_;
    Mat4 projection_{1};
    Coverage* coverage_ = nullptr;
    Key key_;
};
