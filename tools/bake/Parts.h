#pragma once

#include <map>
#include <string>

#include "engine/core/Json.h"

/// The reusable parts and named constants that templates are put together from.
class Parts {
public:
    /// Takes the entries of a file: "$name" is a constant, any other name a part.
    void Add(const Json& entries);

    /// Turns a template's source into the tree that the engine reads. Throws, naming the node.
    Json Expand(const std::string& name, const Json& source) const;
    Json FillConstants(const Json& json) const;

private:
    Json ApplyParts(Json node) const;
    Json ExpandNode(const std::string& name, const Json& node, int depth) const;
    Json ExpandChildren(const Json& children, int depth) const;

    std::map<std::string, Json> parts_;
    Json constants_ = Json::object();
};
