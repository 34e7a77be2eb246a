/*
 * Converts values by the shape of their type, chosen at compile time. A record lists its members
 * once with JSON_MEMBERS, and Write and Read walk names and members side by side, recursing into
 * each. Read fills an existing value in place, which is how defaults survive, and To hands it a
 * fresh one.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Names.h"
#include "foundation/core/OrderedMap.h"
#include "foundation/time/DateTime.h"

/// In a plain record: the members that JSON holds, in the order they are written. JSON_MEMBERS(id, name)
#define JSON_MEMBERS(...)                                   \
    auto Members() { return std::tie(__VA_ARGS__); }        \
    auto Members() const { return std::tie(__VA_ARGS__); }  \
    static const auto& MemberNames() {                      \
        static const auto names = SplitNames(#__VA_ARGS__); \
        return names;                                       \
    }

/// Maps records to JSON and back. Reading keeps the default of a member that is absent or null, skips unknown ones,
/// and throws, naming the member, for a value of the wrong type.
namespace JsonMapper {

template <class T>
concept Record = requires { T::MemberNames(); };
// Recognised by its Entry type, as OrderedMap has. Write and Read test for a record first, then a
// map, a list and an optional.
template <class T>
concept Map = requires { typename T::Entry; };
template <class T>
concept List = requires(T list) { list.emplace_back(); };
template <class T>
concept Optional = requires(T maybe) { maybe.has_value(); };

int64_t ReadWhole(const Json& json, int64_t lowest, int64_t highest);
/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value);

template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        auto name = T::MemberNames().begin();
        // The comma fold runs from left to right, so the name iterator keeps step with the
        // members. Both come from the same macro arguments, so their order agrees.
        std::apply([&](const auto&... member) { ((object[std::string(*name++)] = Write(member)), ...); },
                   value.Members());
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value) object[key] = Write(entry);
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& entry : value) array.push_back(Write(entry));
        return array;
    } else if constexpr (Optional<T>) {
        // An empty optional becomes null, and Read leaves the target alone on null, so To gives
        // back an empty one.
        return value ? Write(*value) : Json();
    } else if constexpr (std::same_as<T, DateTime>) {
        // The format ends at seconds, so any fraction is dropped.
        return FormatDateTime(value, "MM/dd/yyyy HH:mm:ss");
    } else if constexpr (std::same_as<T, float>) {
        return Widen(value);
    } else {
        return value;
    }
}

// Declared ahead because ReadMember and Read call each other.
template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadMember(const Json& object, const std::string& name, T& member) {
    try {
        if (object.contains(name)) Read(object[name], member);
    } catch (const std::exception& error) {
        // Each level puts its own name in front, so a bad value in a nested record reads like
        // "outer: inner: a list is expected".
        throw std::runtime_error(name + ": " + error.what());
    }
}

template <class T>
void Read(const Json& json, T& value) {
    if (json.is_null()) return;
    if ((Record<T> || Map<T>) && !json.is_object()) throw std::runtime_error("an object is expected");
    if constexpr (Record<T>) {
        auto name = T::MemberNames().begin();
        std::apply([&](auto&... member) { (ReadMember(json, std::string(*name++), member), ...); }, value.Members());
    } else if constexpr (Map<T>) {
        value.clear();
        // Indexing adds the entry before it is read, so {"a": null} still yields "a" with a
        // default value.
        for (const auto& entry : json.items()) ReadMember(json, entry.key(), value[entry.key()]);
    } else if constexpr (List<T>) {
        if (!json.is_array()) throw std::runtime_error("a list is expected");
        value.clear();
        // A null element keeps its place as a default: [1, null] read into a list of int gives 1
        // and 0.
        for (const Json& entry : json) Read(entry, value.emplace_back());
    } else if constexpr (Optional<T>) {
        Read(json, value.emplace());
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ParseDateTime(json.get<std::string>());
    } else if constexpr (std::same_as<T, int64_t>) {
        value = ReadWhole(json, INT64_MIN, INT64_MAX);
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        // The bounds are checked on 64 bits, so the cast to int cannot cut a value short.
        value = static_cast<T>(ReadWhole(json, INT32_MIN, INT32_MAX));
    } else {
        value = json.get<T>();
    }
}

template <class T>
T To(const Json& json) {
    T value{};
    Read(json, value);
    return value;
}

}  // namespace JsonMapper
