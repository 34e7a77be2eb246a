/*
 * Builds dormant node trees from JSON and copies trees into the scene. Both jobs take two passes:
 * first all nodes and components are made, then the fields are filled in, because a field may
 * refer to a node or component that comes later. No tree is in the scene during these passes, so
 * activity and enabled flags are merely stored. Hooks can run once Node::Adopt takes a finished
 * copy.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"

namespace {

/// Fields are read once the whole tree stands, since a Ref may point anywhere in it.
struct PendingFields {
    Component* component;
    // Points into the JSON given to Build, which must outlive the pending list.
    const Json* values;
};

void ReadProperty(Node& node, const std::string& key, const Json& value) {
    if (key == "name") {
        node.name = ValueFrom<std::string>(value);
    } else if (key == "active") {
        node.SetActive(value.get<bool>());
    } else if (key == "layer") {
        node.layer = Layers::Named(value.get<std::string>());
    } else if (key == "anchors") {
        const auto anchors = ValueFrom<Vec4>(value);
        node.SetAnchors({{anchors.x, anchors.y}, {anchors.z, anchors.w}});
    } else if (key == "pivot") {
        node.SetPivot(ValueFrom<Vec2>(value));
    } else if (key == "size") {
        node.SetSizeDelta(ValueFrom<Vec2>(value));
    } else if (key == "rot") {
        // A single number turns the node about `kForward` alone; otherwise the value is read as a
        // vector of angles.
        node.SetLocalEuler(value.is_number() ? kForward * value.get<float>() : ValueFrom<Vec3>(value));
    } else if (key == "scale") {
        // Starts at one so that a scale of two numbers, such as [2, 3], keeps z at 1.
        Vec3 scale(1);
        ReadValue(value, scale);
        node.SetLocalScale(scale);
    } else if (key != "pos" && key != "components" && key != "children") {
        // The three keys let through here are handled by Build; any other is an error, which
        // catches misspellings.
        throw std::runtime_error("a node has no property " + key);
    }
}

void Build(Node& node, const Json& baked, std::vector<PendingFields>& pending) {
    try {
        for (const auto& [key, value] : baked.items()) ReadProperty(node, key, value);
        // Set after the loop, so anchors, pivot and size are in place whatever the order of the
        // keys.
        const Vec3 position = ValueOr(baked, "pos", Vec3(0));
        node.SetLocalPosition(position);
        node.SetAnchoredPosition(Vec2(position));
        if (baked.contains("components")) {
            for (const auto& [className, values] : baked["components"].items()) {
                pending.push_back({node.Add(ComponentTypes::Create(className)).Get(), &values});
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(node.Path() + ": " + error.what());
    }
    // Children are built outside the try block, since an error from below already carries its full
    // path and would gain another prefix at every level.
    if (!baked.contains("children")) return;
    for (const Json& child : baked["children"]) Build(node.AddDormantChild(), child, pending);
}

// Takes its own copy of the values because "enabled" is no described field: it is removed before
// Fields::Read, which rejects unknown names.
void ReadFields(Component& component, Json values) {
    try {
        if (values.contains("enabled")) {
            component.SetEnabled(values["enabled"].get<bool>());
            values.erase("enabled");
        }
        Fields::Of(component).Read(values, *component.node);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("{}: {}: {}", component.node->Path(), TypeName(typeid(component)), error.what()));
    }
}

// Copies everything but the described fields and records each pair in `clones` for the second
// pass.
void CopyShape(const Node& original, Node& copy, CloneMap& clones) {
    clones[&original] = &copy;
    copy.name = original.name;
    copy.layer = original.layer;
    copy.SetActive(original.IsActive());
    copy.CopyPoseFrom(original);
    for (const auto& component : original.Components()) {
        const Ref<Component> added = copy.Add(ComponentTypes::CreateLike(*component));
        added->SetEnabled(component->IsEnabled());
        clones[component.get()] = added.Get();
    }
    for (const auto& child : original.OwnedChildren()) CopyShape(*child, copy.AddDormantChild(), clones);
}

/// Copies several trees at once, so that they may refer to each other.
std::vector<std::unique_ptr<Node>> CopyTrees(const std::vector<Ref<Node>>& originals) {
    CloneMap clones;
    std::vector<std::unique_ptr<Node>> copies;
    for (const Ref<Node>& original : originals) {
        CopyShape(*original, *copies.emplace_back(std::make_unique<Node>()), clones);
    }
    for (const Ref<Node>& original : originals) {
        for (const Ref<Component>& component : original->GetAllInChildren<Component>(true)) {
            auto& copy = static_cast<Component&>(*clones.at(component.Get()));
            // A Ref to something within the copied trees is redirected to its copy; a Ref to
            // anything else keeps its target. If one tree refers to a node in its neighbour, the
            // copy refers to the neighbour's copy.
            Fields::Of(copy).CopyFrom(Fields::Of(*component), clones);
        }
    }
    return copies;
}

}  // namespace

Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
    std::unique_ptr<Node> copy = std::move(CopyTrees({original}).front());
    copy->name += "(Clone)";
    // The fields are already filled in, so OnCreate sees the copied values.
    return Node::Adopt(std::move(copy), parent);
}

// The root is never adopted, so the components of a template stay asleep and serve only as
// originals.
Template::Template(const Json& baked) : root_(std::make_unique<Node>()) {
    std::vector<PendingFields> pending;
    Build(*root_, baked, pending);
    for (const auto& [component, values] : pending) ReadFields(*component, *values);
}

// Lets a template be the value of a field, written as its asset key.
std::shared_ptr<Template> Template::FromJson(const Json& key) { return Assets::Load<Template>(key.get<std::string>()); }

void Template::InstantiateChildren() const {
    // All copies exist before the first is adopted, but they enter the scene one by one, so hooks
    // of an early one run before later ones are among the roots. The template's own root is not
    // copied.
    for (auto& copy : CopyTrees(root_->Children())) Node::Adopt(std::move(copy), nullptr);
}
