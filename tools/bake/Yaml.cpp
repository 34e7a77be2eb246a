/*
 * Parses YAML and rebuilds it as JSON, node by node from the root down, giving plain scalars a
 * type by how their text reads.
 */
#include "bake/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Text.h"

namespace {

Json Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags a quoted scalar "!", so "12" in quotes stays text.
    const bool quoted = node.Tag() == "!";
    if (quoted) return text;
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried first, so 3 stays an integer. Infinity and NaN stay text, as JSON
    // has no number for them.
    if (const auto whole = Text::ParseNumber<int64_t>(text)) return *whole;
    if (const auto real = Text::ParseNumber<double>(text); real && std::isfinite(*real)) return *real;
    return text;
}

Json Convert(const YAML::Node& node) {
    if (node.IsScalar()) return Scalar(node);
    Json json = node.IsMap() ? Json::object() : node.IsSequence() ? Json::array() : Json();
    for (const auto& entry : node) {
        if (node.IsSequence()) {
            json.push_back(Convert(entry));
        } else if (!json.emplace(entry.first.Scalar(), Convert(entry.second)).second) {
            throw std::runtime_error(
                fmt::format("line {}: {} is there twice", entry.first.Mark().line + 1, entry.first.Scalar()));
        }
    }
    return json;
}

}  // namespace

Json ParseYaml(const std::string& text) { return Convert(YAML::Load(text)); }
