/*
 * Uploads vertices and indices that change from draw to draw and draws them as triangles. The
 * constructor records the vertex layout once in a vertex array, so Draw only binds that array and
 * refills the buffers. All streams share one draw counter, which TakeDrawCount reads and resets.
 */
#include "engine/render/VertexStream.h"

#include <GLES3/gl3.h>

#include <bit>
#include <utility>

namespace {

int drawCount = 0;

}  // namespace

VertexStream::VertexStream(size_t vertexSize, const std::vector<Attribute>& attributes) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so Draw need not repeat it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    for (GLuint i = 0; i < attributes.size(); ++i) {
        const Attribute& attribute = attributes[i];
        glEnableVertexAttribArray(i);
        // Captures the buffer bound to GL_ARRAY_BUFFER at this moment. An attribute's place in the
        // list is its shader location.
        glVertexAttribPointer(i, attribute.components, attribute.isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.isBytes, static_cast<GLsizei>(vertexSize),
                              std::bit_cast<const void*>(attribute.offset));
    }
}

void VertexStream::Draw(std::span<const std::byte> vertices, std::span<const uint32_t> indices) const {
    // Must come first: the index upload below goes to the element buffer of the bound vertex
    // array.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCount;
}

int VertexStream::TakeDrawCount() { return std::exchange(drawCount, 0); }
