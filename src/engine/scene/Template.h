#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"

/// Copies a node and all below it. Refs that point inside the original point inside the copy.
/// The copy keeps the original's local pose, and is named after it, followed by "(Clone)".
Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = nullptr);

/// A tree of nodes that never wakes and is only copied.
class Template : public Asset {
public:
    static constexpr const char* kExtension = ".template";

    /// Builds the tree from its baked form. Throws, naming the node and the field, when something is wrong with it.
    explicit Template(const Json& baked);
    /// A field names a template by its key.
    static std::shared_ptr<Template> FromJson(const Json& key);

    Ref<Node> Root() const { return root_.get(); }
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const { return ::Instantiate(Root(), parent); }
    /// Makes a root of the scene from each child, under the child's own name.
    void InstantiateChildren() const;

private:
    std::unique_ptr<Node> root_;
};
