#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/core/Checked.h"
#include "foundation/core/JsonMapper.h"
#include "foundation/core/Logging.h"

/// The base of every table row. A row class may add `void Validate() const`, which throws for a row that is unsound,
/// and `static void ValidateTable(const std::vector<Row>&)`, which throws for rows that are unsound together.
struct IConfig {
    int id = 0;
};

/// The reader of one table. Its rows never move, so they may be held for the whole run.
template <class T>
class TConfig {
public:
    using Row = T;

    /// Throws, naming the row, for one that is malformed or repeats an id.
    void Load(const Json& rows) {
        if (!rows.is_array()) throw std::runtime_error("the rows are not a list");
        std::vector<T> map(rows.size());
        for (size_t i = 0; i < map.size(); ++i) {
            try {
                if (!rows[i].is_object()) throw std::runtime_error("an object is expected");
                JsonMapper::Read(rows[i], map[i]);
                if constexpr (requires { map[i].Validate(); }) map[i].Validate();
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("row {} (id {}): {}", i + 1, map[i].id, error.what()));
            }
        }
        if constexpr (requires { T::ValidateTable(map); }) T::ValidateTable(map);
        InitMap(std::move(map));
    }

    /// Takes the rows and maps their ids. Throws for a repeated id.
    void InitMap(std::vector<T> map) {
        configDataAdapter = std::move(map);
        mapped = true;
        dict.clear();
        allList.clear();
        allNoSortList.clear();
        for (T& row : configDataAdapter) {
            if (!dict.emplace(row.id, &row).second) {
                throw std::runtime_error(fmt::format("row {} repeats the id {}", dict.size() + 1, row.id));
            }
            allNoSortList.emplace_back(&row);
        }
    }

    /// By the id that the row had in the file, even after start-up renumbers it. Silent while nothing is loaded.
    Checked<T> GetById(int id, bool showTip = true) const {
        if (const auto found = dict.find(id); found != dict.end()) return found->second;
        if (showTip && mapped) LogManager::LogError(fmt::format("{} 不存在当前 id:{}", TypeName(typeid(T)), id));
        return nullptr;
    }
    /// Sorted by the ids that the rows have when this is first asked, ties in file order. The list is kept.
    const std::vector<Checked<T>>& GetAll() {
        if (!allList.empty()) return allList;
        for (T& row : configDataAdapter) allList.emplace_back(&row);
        std::ranges::stable_sort(allList, {}, [](const Checked<T>& row) { return row->id; });
        return allList;
    }
    /// In file order, until start-up reorders the levels.
    std::vector<Checked<T>>& GetAllNoSort() { return allNoSortList; }

    const std::vector<T>& list() const { return configDataAdapter; }
    /// Nothing for a place beyond the rows.
    Checked<T> GetByIndex(int index) {
        return index >= 0 && static_cast<size_t>(index) < configDataAdapter.size() ? &configDataAdapter[index]
                                                                                   : nullptr;
    }
    /// The first registration of a key holds.
    void MapByString(const std::string& key, int index) { dict2.emplace(key, index); }
    Checked<T> GetById(const std::string& id) {
        const auto found = dict2.find(id);
        return found != dict2.end() ? GetByIndex(found->second) : nullptr;
    }

private:
    std::vector<T> configDataAdapter;
    bool mapped = false;
    std::unordered_map<int, T*> dict;
    std::unordered_map<std::string, int> dict2;
    std::vector<Checked<T>> allList, allNoSortList;
};

/// For a row's Validate: an item id and a count at each place.
inline void RequireSameLength(const std::vector<int>& ids, const std::vector<int>& counts) {
    if (ids.size() != counts.size()) throw std::runtime_error("its reward lists differ in length");
}
/// The same where spare counts are allowed.
inline void RequireCountForEach(const std::vector<int>& ids, const std::vector<int>& counts) {
    if (counts.size() < ids.size()) throw std::runtime_error("its reward lists lack counts");
}
/// For a row's Validate: a list that its readers index up to `count`.
template <class V>
void RequireLength(const std::vector<V>& list, size_t count, const char* name) {
    if (list.size() < count) throw std::runtime_error(fmt::format("{} needs {} values", name, count));
}

/// For a ValidateTable: no two rows share the key, which names what they share.
template <class T, class KeyOf>
void RequireUnique(const std::vector<T>& rows, KeyOf keyOf, const char* what) {
    std::set<std::invoke_result_t<KeyOf, const T&>> seen;
    for (const T& row : rows) {
        if (!seen.insert(keyOf(row)).second) {
            throw std::runtime_error(fmt::format("the row of id {} repeats its {}", row.id, what));
        }
    }
}
