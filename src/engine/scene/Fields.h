#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Names.h"
#include "engine/scene/Node.h"

/// From each node and component of an original to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// The members of a component, or of a record inside one, that a template sets and a clone copies.
/// A member may be a number, flag, text, enumeration, vector, colour, asset, Ref, record, or a list of these.
class Fields {
public:
    template <class T>
    static Fields Of(T& owner) {
        Fields fields;
        owner.Describe(fields);
        return fields;
    }

    template <class... T>
    void Add(const std::vector<std::string_view>& names, T&... members) {
        size_t index = 0;
        (entries_.push_back({names[index++], &members, &ReadEntry<T>, &CopyEntry<T>}), ...);
    }

    /// Sets the members that `values` names. Refs are paths from `owner`. Throws for a bad name or value.
    void Read(const Json& values, Node& owner) const;
    void CopyFrom(const Fields& original, const CloneMap& clones) const;

private:
    struct Entry {
        std::string_view name;
        void* member;
        void (*read)(void* member, const Json& value, Node& owner);
        void (*copy)(void* member, void* original, const CloneMap& clones);
    };

    template <class T>
    static void ReadEntry(void* member, const Json& value, Node& owner);
    template <class T>
    static void CopyEntry(void* member, void* original, const CloneMap& clones);

    std::vector<Entry> entries_;
};

/// In the public part of a component or record: FIELDS(speed, icon).
#define FIELDS(...)                                                                                           \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winconsistent-missing-override\"") void \
    Describe(Fields& fields) { /* NOLINT(modernize-use-override): records have no base */                     \
        static const auto names = SplitNames(#__VA_ARGS__);                                                   \
        fields.Add(names, __VA_ARGS__);                                                                       \
    }                                                                                                         \
    _Pragma("GCC diagnostic pop")

/// The same for a class whose base has fields too: FIELDS_AFTER(Button, sound).
#define FIELDS_AFTER(Base, ...)                             \
    void Describe(Fields& fields) override {                \
        Base::Describe(fields);                             \
        static const auto names = SplitNames(#__VA_ARGS__); \
        fields.Add(names, __VA_ARGS__);                     \
    }

// Plain values as templates write them. One number stands for a vector with that number throughout.
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Vec4& value);
void ReadValue(const Json& json, Color& value);

template <class E>
    requires std::is_enum_v<E>
void ReadValue(const Json& json, E& value) {
    const std::optional<E> read =
        json.is_string() ? EnumFromName<E>(json.get_ref<const std::string&>()) : static_cast<E>(json.get<int>());
    if (!read) throw std::runtime_error(json.dump() + " is no " + TypeName(typeid(E)));
    value = *read;
}

/// An asset is read by its class's `FromJson`.
template <class A>
void ReadValue(const Json& json, std::shared_ptr<A>& value) {
    value = json.is_null() ? nullptr : A::FromJson(json);
}

template <class T>
T ValueFrom(const Json& json) {
    T value{};
    ReadValue(json, value);
    return value;
}

/// The member `key` of an object, or `fallback` without it.
template <class T>
T ValueOr(const Json& object, const char* key, T fallback) {
    return object.contains(key) ? ValueFrom<T>(object[key]) : fallback;
}

namespace detail {

/// A path from the owner or from its template's root, or else a name anywhere below either.
Ref<Node> ResolvePath(const Json& path, Node& owner);

template <class T>
struct Field {
    static constexpr bool kIsRecord = requires(T& record, Fields& fields) { record.Describe(fields); };

    static void Read(T& member, const Json& value, Node& owner) {
        if constexpr (kIsRecord) {
            Fields::Of(member).Read(value, owner);
        } else {
            ReadValue(value, member);
        }
    }
    static void Copy(T& member, T& original, const CloneMap& clones) {
        if constexpr (kIsRecord) {
            Fields::Of(member).CopyFrom(Fields::Of(original), clones);
        } else {
            member = original;
        }
    }
};

template <class T>
struct Field<Ref<T>> {
    static void Read(Ref<T>& member, const Json& value, Node& owner) {
        if (value.is_null()) return;
        if constexpr (std::same_as<T, Node>) {
            member = ResolvePath(value, owner);
        } else {
            member = ResolvePath(value, owner)->template Get<T>();
            if (!member) throw std::runtime_error(value.dump() + " has no " + TypeName(typeid(T)));
        }
    }
    static void Copy(Ref<T>& member, Ref<T>& original, const CloneMap& clones) {
        const auto clone = clones.find(original.Get());
        member = clone == clones.end() ? original : Ref<T>(static_cast<T*>(clone->second));
    }
};

template <class T>
struct Field<std::vector<T>> {
    static void Read(std::vector<T>& member, const Json& value, Node& owner) {
        if (!value.is_array()) throw std::runtime_error(value.dump() + " is not a list");
        member = std::vector<T>(value.size());
        for (size_t i = 0; i < member.size(); ++i) Field<T>::Read(member[i], value[i], owner);
    }
    static void Copy(std::vector<T>& member, std::vector<T>& original, const CloneMap& clones) {
        member = std::vector<T>(original.size());
        for (size_t i = 0; i < member.size(); ++i) Field<T>::Copy(member[i], original[i], clones);
    }
};

}  // namespace detail

template <class T>
void Fields::ReadEntry(void* member, const Json& value, Node& owner) {
    detail::Field<T>::Read(*static_cast<T*>(member), value, owner);
}

template <class T>
void Fields::CopyEntry(void* member, void* original, const CloneMap& clones) {
    detail::Field<T>::Copy(*static_cast<T*>(member), *static_cast<T*>(original), clones);
}
