/*
 * Remembers what was found by path, grouped by the id of the node the search began at. Find asks
 * the cache before it searches, and Destroy drops a node's whole group, as ASceneComponent does
 * when it is destroyed.
 */
#pragma once

#include <map>
#include <string>

#include "foundation/util/Utils.h"

/// A cache of lookups by path, which no feature uses at present.
class ComponentFindUtil {
public:
    template <class T = Node>
    static Ref<T> Find(const std::string& path, const Ref<Node>& transform) {
        if (Ref<T> cached = GetCache(path, transform).As<T>()) return cached;
        const Ref<T> found = Utils::Find<T>(transform, path);
        // A failed search is not stored, so a child added later can still be found.
        if (found) SetCache(path, transform, found);
        return found;
    }

    static Ref<Object> GetCache(const std::string& path, const Ref<Node>& transform) {
        // Uses find, since indexing would add an empty group for each node asked about.
        const auto paths = cacheDic.find(transform->Id());
        return paths != cacheDic.end() && paths->second.contains(path) ? paths->second.at(path) : nullptr;
    }
    /// The first value of a path stays.
    static void SetCache(const std::string& path, const Ref<Node>& transform, const Ref<Object>& obj) {
        cacheDic[transform->Id()].emplace(path, obj);
    }
    static void Destroy(const Ref<Node>& transform) { cacheDic.erase(transform->Id()); }

private:
    static inline std::map<int, std::map<std::string, Ref<Object>>> cacheDic;
};
