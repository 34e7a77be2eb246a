#pragma once

#include <algorithm>
#include <concepts>
#include <list>
#include <string>

/// A key of a stored map. Ids and enumeration values become their decimal text.
struct MapKey {
    MapKey(std::string key) : text(std::move(key)) {}
    MapKey(const char* key) : text(key) {}
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    MapKey(T key) : text(std::to_string(static_cast<int64_t>(key))) {}

    std::string text;
};

/// A small map from text that keeps the order of insertion, as saves do. References to its values stay good.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V& operator[](const MapKey& key) {
        const auto found = std::ranges::find(entries_, key.text, &Entry::first);
        return found != entries_.end() ? found->second : entries_.emplace_back(key.text, V{}).second;
    }
    bool contains(const MapKey& key) const { return std::ranges::count(entries_, key.text, &Entry::first) > 0; }
    /// Reads without adding an entry.
    V ValueOr(const MapKey& key, V fallback) const {
        const auto found = std::ranges::find(entries_, key.text, &Entry::first);
        return found != entries_.end() ? found->second : fallback;
    }
    void erase(const MapKey& key) {
        entries_.remove_if([&](const Entry& entry) { return entry.first == key.text; });
    }
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
};
