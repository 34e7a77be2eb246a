/*
 * Joins meshes, measures them and converts them to and from their baked form. Encode and Decode
 * mirror each other: vertices, then indices, part after part until the bytes run out, with no
 * header. Because lists are copied as they lie in memory, a change to Vertex makes earlier baked
 * data unreadable.
 */
#include "engine/render/Mesh.h"

#include <cstring>
#include <limits>

#include "engine/assets/Assets.h"

namespace {

// A baked mesh is, for each part, two lists as they lie in memory, each after its length.
template <class T>
void Put(std::string& bytes, const std::vector<T>& list) {
    const auto count = static_cast<uint32_t>(list.size());
    // Three indices take 4 bytes for the count and 12 for the content.
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    if (count > 0) bytes.append(reinterpret_cast<const char*>(list.data()), count * sizeof(T));
}

std::string_view TakeBytes(std::string_view& bytes, size_t size) {
    if (bytes.size() < size) throw std::runtime_error("the mesh is cut short");
    // Moves the caller's view forward and returns what it passed: taking 4 of 10 bytes returns
    // those 4 and leaves 6.
    return std::exchange(bytes, bytes.substr(size)).substr(0, size);
}

template <class T>
std::vector<T> Take(std::string_view& bytes) {
    uint32_t count = 0;
    std::memcpy(&count, TakeBytes(bytes, sizeof count).data(), sizeof count);
    const std::string_view content = TakeBytes(bytes, count * sizeof(T));
    std::vector<T> list(count);
    // Copied rather than read through a cast pointer, since the content may start at an address
    // that does not suit T.
    if (count > 0) std::memcpy(static_cast<void*>(list.data()), content.data(), content.size());
    return list;
}

}  // namespace

void Mesh::Append(const Mesh& other, const Mat4& placement, size_t firstPart) {
    // The inverse transpose keeps normals upright on a surface that is scaled unevenly: doubling x
    // turns (1, 1, 0) into (0.5, 1, 0) before normalising.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    const bool mirrored = glm::determinant(placement) < 0;
    // Only ever grows the list. Parts skipped by firstPart stay empty, so slots keep their
    // numbers.
    parts.resize(std::max(parts.size(), firstPart + other.parts.size()));
    for (size_t i = 0; i < other.parts.size(); ++i) {
        Part& part = parts[firstPart + i];
        const std::vector<uint32_t>& indices = other.parts[i].indices;
        const auto base = static_cast<uint32_t>(part.vertices.size());
        for (Vertex vertex : other.parts[i].vertices) {
            vertex.position = TransformPoint(placement, vertex.position);
            vertex.normal = Normalized(forNormals * vertex.normal);
            part.vertices.push_back(vertex);
        }
        for (size_t at = 0; at < indices.size(); ++at) {
            // Mirroring turns faces round, so the list is read backwards: 0 1 2 3 4 5 becomes 5 4
            // 3 2 1 0, which reverses each triangle as long as the count is a multiple of three.
            part.indices.push_back(base + indices[mirrored ? indices.size() - 1 - at : at]);
        }
    }
}

Mesh::Box Mesh::Bounds() const {
    // Starts inside out, so the first vertex sets both corners; without vertices it stays so, and
    // the zero box is returned.
    Box box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Part& part : parts) {
        for (const Vertex& vertex : part.vertices) {
            box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
        }
    }
    return box.min.x <= box.max.x ? box : Box{};
}

std::string Mesh::Encode() const {
    std::string bytes;
    for (const Part& part : parts) {
        Put(bytes, part.vertices);
        Put(bytes, part.indices);
    }
    return bytes;
}

std::shared_ptr<Mesh> Mesh::Decode(std::string_view bytes) {
    const auto mesh = std::make_shared<Mesh>();
    while (!bytes.empty()) {
        Part& part = mesh->parts.emplace_back();
        part.vertices = Take<Vertex>(bytes);
        part.indices = Take<uint32_t>(bytes);
        // Checked once here, because MeshBatch uses the indices to look up vertices without a
        // check.
        if (std::ranges::any_of(part.indices, [&](uint32_t index) { return index >= part.vertices.size(); })) {
            throw std::runtime_error("the mesh uses a vertex that it lacks");
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::FromJson(const Json& key) { return Assets::Load<Mesh>(key.get<std::string>()); }
