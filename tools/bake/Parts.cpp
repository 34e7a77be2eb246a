/*
 * Turns a written template into one baked tree by layering named parts under each node, copying
 * repeated children and filling in named values. Add has to store the parts and constants first,
 * as Expand looks them up. ExpandNode and ExpandChildren call each other down the tree, and
 * ApplyParts runs on each node before it is baked. Parameters are filled in as a part is applied
 * and constants last, so a part's parameter hides a constant of the same name.
 */
#include "bake/Parts.h"

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"

namespace {

constexpr int kDeepest = 64;

/// "$name" becomes the value itself, and "${name}" inside a text its spelling.
Json Substitute(const Json& json, const Json& values) {
    const auto spell = [&](std::string text) {
        if (text.find("${") == std::string::npos) return text;
        for (const auto& [name, value] : values.items()) {
            text =
                Text::ReplaceAll(text, "${" + name + "}", value.is_string() ? value.get<std::string>() : value.dump());
        }
        return text;
    };
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // A text that is wholly "$name" keeps the value's type, so a number stays a number. An
        // unknown name stays as written, for the later pass over the constants.
        return text.starts_with('$') && values.contains(text.substr(1)) ? values[text.substr(1)] : Json(spell(text));
    }
    if (!json.is_structured()) return json;
    Json result = json.is_array() ? Json::array() : Json::object();
    for (const auto& [key, value] : json.items()) {
        (json.is_array() ? result.emplace_back() : result[spell(key)]) = Substitute(value, values);
    }
    return result;
}

void MergeInto(Json& base, const Json& overrides) {
    for (const auto& [key, value] : overrides.items()) {
        // An absent key starts as null here and takes the override. A null override also replaces
        // the value, and the baking drops null entries, so a node can remove what a part gave it.
        Json& own = base[key];
        // A mesh is one thing: a box that is overridden by a sphere is not both.
        if (own.is_object() && value.is_object() && key != "mesh") {
            MergeInto(own, value);
        } else {
            own = value;
        }
    }
}

Json AsList(const Json& json) { return json.is_array() ? json : json.is_null() ? Json::array() : Json::array({json}); }

bool IsLeftOut(const Json& entry) {
    return entry.is_null() || (entry.contains("if") && (entry["if"].is_null() || entry["if"] == false));
}

void Anchor(Json& node, const std::string& side) {
    static const std::map<std::string, Vec2> kSides{
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    if (!kSides.contains(side)) throw std::runtime_error("there is no anchor " + side);
    const Vec2 at = kSides.at(side);
    node["anchors"] = {at.x, at.y, at.x, at.y};
}

void Stretch(Json& node, Vec4 margins) {
    // Margins run left, top, right, bottom, and the size counts from the anchors' full span.
    // Margins 10, 20, 30, 40 give low (10, 40) and size (-40, -60), and with a pivot of 0.5 the
    // position (-10, 10).
    const Vec2 low(margins.x, margins.w), size = -low - Vec2(margins.z, margins.y);
    const Vec2 position = low + size * ValueOr(node, "pivot", Vec2(0.5f));
    node["anchors"] = {0, 0, 1, 1};
    node["size"] = {size.x, size.y};
    node["pos"] = {position.x, position.y};
}

}  // namespace

void Parts::Add(const Json& entries) {
    for (const auto& [name, entry] : entries.items()) {
        const bool added = name.starts_with('$') ? constants_.emplace(name.substr(1), FillConstants(entry)).second
                                                 : parts_.emplace(name, entry).second;
        if (!added) throw std::runtime_error(name + " is defined twice");
    }
}

Json Parts::FillConstants(const Json& json) const { return Substitute(json, constants_); }

Json Parts::Expand(const std::string& name, const Json& source) const {
    return FillConstants(ExpandNode(name, ApplyParts(source), 0));
}

Json Parts::ApplyParts(Json node) const {
    // The last part named lies nearest under the node's own keys. What it uses in turn lies under itself.
    for (int round = 0; node.contains("use"); ++round) {
        Json uses = AsList(node["use"]);
        node.erase("use");
        if (uses.empty()) break;
        // The list is read from its back, and a part's own uses are pushed there. If a node uses
        // [A, B] and B uses C, the order is B, C, A, and what was gathered earlier wins each
        // merge.
        const std::string name = uses.back();
        uses.erase(uses.size() - 1);
        if (!parts_.contains(name)) throw std::runtime_error("there is no part " + name);
        // This counts every part applied to the node, not just a chain: the 66th throws.
        if (round > kDeepest) throw std::runtime_error("the part " + name + " uses itself");

        Json body = parts_.at(name);
        Json arguments = body.value("params", Json::object());
        body.erase("params");
        for (const auto& [parameter, value] : arguments.items()) {
            // The value refers into the arguments, so this replaces the default. Without the
            // erase, the merge below would also write the argument into the result as a plain key.
            if (node.contains(parameter)) value = node[parameter];
            node.erase(parameter);
        }
        body = Substitute(body, arguments);
        for (const Json& used : AsList(body["use"])) uses.push_back(used);
        MergeInto(body, node);
        body["use"] = uses;
        node = std::move(body);
    }
    return node;
}

Json Parts::ExpandNode(const std::string& name, const Json& node, int depth) const {
    if (depth > kDeepest) throw std::runtime_error("a part holds itself");
    // A map cannot have a key twice, so namesakes are written "Item#2".
    Json baked{{"name", name.substr(0, name.find('#'))}};
    for (const auto& [key, value] : node.items()) {
        if (IsLeftOut(value) || key == "if" || key == "anchor" || key == "stretch") continue;
        if (key == "children") {
            baked[key] = ExpandChildren(value, depth);
        } else if (std::isupper(key[0])) {
            Json& fields = baked["components"][key] = Json::object();
            for (const auto& [field, setting] : value.items()) {
                if (field != "if" && !setting.is_null()) fields[field] = setting;
            }
        } else {
            baked[key] = value;
        }
    }
    // These wait until the keys are copied, because Stretch reads the baked pivot. With both
    // given, stretch overwrites the anchors.
    if (const Json side = node.value("anchor", Json()); !side.is_null()) Anchor(baked, side);
    if (const Json margins = node.value("stretch", Json()); !margins.is_null())
        Stretch(baked, ValueFrom<Vec4>(margins));
    return baked;
}

Json Parts::ExpandChildren(const Json& children, int depth) const {
    Json list = Json::array();
    for (const auto& [name, written] : children.items()) {
        try {
            if (IsLeftOut(written)) continue;
            Json source = written;
            const int copies = source.value("repeat", 0);
            const Vec3 step = ValueOr(source, "step", Vec3(0));
            source.erase("repeat");
            source.erase("step");
            if (copies == 0) list.push_back(ExpandNode(name, ApplyParts(source), depth + 1));
            for (int i = 0; i < copies; ++i) {
                // The counter starts at 1 and the offset at 0: repeat 3 with step (2, 0, 0) and
                // pos (1, 0, 0) puts copies 1, 2, 3 at x 1, 3, 5. Filling it in before ApplyParts
                // lets it serve as a part's argument.
                const Json counter{{"i", i + 1}};
                Json copy = ExpandNode(Substitute(name, counter), ApplyParts(Substitute(source, counter)), depth + 1);
                const Vec3 position = ValueOr(copy, "pos", Vec3(0)) + step * static_cast<float>(i);
                copy["pos"] = {position.x, position.y, position.z};
                list.push_back(std::move(copy));
            }
        } catch (const std::exception& error) {
            // Each level puts its name in front, so the message reads as a path to the node.
            throw std::runtime_error(name + "/" + error.what());
        }
    }
    return list;
}
