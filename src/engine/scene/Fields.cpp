/*
 * Turns JSON into the members that a class lists in Describe, and copies those members between two
 * objects of one class. Read finds the entry for each key and calls its typed reader, which ends
 * in a ReadValue overload or, for a Ref, in ResolvePath. Failures travel as exceptions, and each
 * level of nesting puts its field name in front of the text.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace {

template <class V>
void ReadVector(const Json& json, V& value, size_t fewest) {
    if (json.is_number()) {
        value = V(json.get<float>());
        return;
    }
    // A shorter array, down to `fewest`, leaves the remaining components as the caller set them.
    if (!json.is_array() || json.size() < fewest || json.size() > static_cast<size_t>(V::length())) {
        throw std::runtime_error(fmt::format("{} is not {} numbers", json.dump(), V::length()));
    }
    for (size_t i = 0; i < json.size(); ++i) value[static_cast<int>(i)] = json[i].get<float>();
}

}  // namespace

void Fields::Read(const Json& values, Node& owner) const {
    // Null counts as a map without fields, so a component may be listed with no values.
    if (!values.is_object() && !values.is_null()) throw std::runtime_error(values.dump() + " is not a map of fields");
    for (const auto& [name, value] : values.items()) {
        const auto entry = std::ranges::find(entries_, name, &Entry::name);
        if (entry == entries_.end()) throw std::runtime_error("there is no field " + name);
        try {
            entry->read(entry->member, value, owner);
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }
}

// Entries are paired by position, so both sides must come from the same class's Describe.
void Fields::CopyFrom(const Fields& original, const CloneMap& clones) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].copy(entries_[i].member, original.entries_[i].member, clones);
    }
}

void ReadValue(const Json& json, bool& value) { value = json.get<bool>(); }
void ReadValue(const Json& json, int& value) { value = json.get<int>(); }
void ReadValue(const Json& json, float& value) { value = json.get<float>(); }
void ReadValue(const Json& json, Vec2& value) { ReadVector(json, value, 2); }
void ReadValue(const Json& json, Vec3& value) { ReadVector(json, value, 2); }
void ReadValue(const Json& json, Vec4& value) { ReadVector(json, value, 4); }

void ReadValue(const Json& json, std::string& value) {
    value = json.is_number() ? json.dump() : json.get<std::string>();
}

void ReadValue(const Json& json, Color& value) {
    const std::optional<Color> color =
        json.is_string() ? Color::Parse(json.get<std::string>()) : Color::From(ValueFrom<Vec4>(json));
    if (!color) throw std::runtime_error(json.dump() + " is not a colour");
    value = *color;
}

// The nearest match wins: first the path from `owner`, then the name below it, then the same two
// from the root. Empty text gives `owner` itself.
Ref<Node> detail::ResolvePath(const Json& path, Node& owner) {
    const auto text = ValueFrom<std::string>(path);
    Ref<Node> root = &owner;
    while (root->Parent()) root = root->Parent();
    for (const Ref<Node>& found :
         {owner.Find(text), owner.FindByName(text), root->Find(text), root->FindByName(text)}) {
        if (found) return found;
    }
    throw std::runtime_error("there is no node " + text);
}
