#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// Members keep their order.
using Json = nlohmann::ordered_json;

/// Parses text from outside. Throws when it is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

/// Bytes that are not UTF-8 are replaced instead of failing the write.
std::string WriteJson(const Json& json, bool indented = false);
