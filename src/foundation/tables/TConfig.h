#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/core/Checked.h"
#include "foundation/core/JsonMapper.h"
#include "foundation/core/Logging.h"

/// The base of every table row. A row class may add `void Validate() const`, which throws for a row that is unsound.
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
                if (rows[i].is_null()) throw std::runtime_error("an object is expected");
                JsonMapper::Read(rows[i], map[i]);
                if constexpr (requires { map[i].Validate(); }) map[i].Validate();
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("row {} (id {}): {}", i + 1, map[i].id, error.what()));
            }
        }
        InitMap(std::move(map));
    }

    void InitMap(std::vector<T> map) {
        configDataAdapter = std::move(map);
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

    /// By the id that the row had in the file.
    Checked<T> GetById(int id, bool showTip = true) const {
        if (const auto found = dict.find(id); found != dict.end()) return found->second;
        if (showTip) LogManager::LogError(fmt::format("{} 不存在当前 id:{}", TypeName(typeid(T)), id));
        return nullptr;
    }
    /// Sorted by the ids that the rows have when this is first asked.
    const std::vector<Checked<T>>& GetAll() {
        if (!allList.empty()) return allList;
        for (T& row : configDataAdapter) allList.emplace_back(&row);
        std::ranges::stable_sort(allList, {}, [](const Checked<T>& row) { return row->id; });
        return allList;
    }
    /// In file order, until start-up reorders the levels.
    std::vector<Checked<T>>& GetAllNoSort() { return allNoSortList; }

    const std::vector<T>& list() const { return configDataAdapter; }
    Checked<T> GetByIndex(int index) { return &configDataAdapter.at(index); }
    void MapByString(const std::string& key, int index) { dict2.emplace(key, index); }
    Checked<T> GetById(const std::string& id) { return dict2.contains(id) ? GetByIndex(dict2[id]) : nullptr; }

private:
    std::vector<T> configDataAdapter;
    std::unordered_map<int, T*> dict;
    std::unordered_map<std::string, int> dict2;
    std::vector<Checked<T>> allList, allNoSortList;
};

/// For a row's Validate: parallel lists of item ids and counts.
inline void RequireSameLength(const std::vector<int>& ids, const std::vector<int>& counts) {
    if (ids.size() != counts.size()) throw std::runtime_error("its reward lists differ in length");
}
