#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Sends triangles that were put together this frame to the device. One call of Draw is one draw call.
class VertexStream {
public:
    struct Attribute {
        int components;
        bool isBytes;  ///< bytes read as 0 to 1; otherwise floats
        size_t offset;
    };

    VertexStream(size_t vertexSize, const std::vector<Attribute>& attributes);
    void Draw(std::span<const std::byte> vertices, std::span<const uint32_t> indices) const;

    /// Draw calls since the last time this was asked.
    static int TakeDrawCount();

private:
    unsigned array_ = 0, vertices_ = 0, indices_ = 0;
};
