/*
 * Sets the engine's limits on the JSON library.
 */
#include "engine/core/Json.h"

#include <stdexcept>

Json ParseJson(std::string_view text) {
    constexpr int kDeepest = 64;
    // Called during the parse, so deep nesting stops it early; returning true keeps the value.
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kDeepest) throw std::runtime_error("JSON is nested too deeply");
        return true;
    });
}

std::string WriteJson(const Json& json, bool indented) {
    return json.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}
