#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/core/Checked.h"
#include "foundation/core/Logging.h"
#include "foundation/tables/ConfigData.h"

/// The wheels' rows grouped by wheel, and the weighted draw that both the spins and the boxes make.
namespace TurntableHelper {

template <class Row>
using ByWheel = std::map<int, std::vector<Checked<Row>>>;

/// Each wheel's rows in the order of their places: by Sort, rows of one place in id order.
template <class Row>
ByWheel<Row> Group(TConfig<Row>& table) {
    ByWheel<Row> wheels;
    for (const Checked<Row>& row : table.GetAll()) wheels[row->Type].push_back(row);
    for (auto& [type, rows] : wheels)
        std::ranges::stable_sort(rows, {}, [](const Checked<Row>& row) { return row->Sort; });
    return wheels;
}

template <class Row>
int TotalRatio(const std::vector<Checked<Row>>& candidates) {
    int total = 0;
    for (const Checked<Row>& row : candidates) total += std::max(0, row->Ratio);
    return total;
}

/// The row that a draw of `drawn`, from 0 to below the total Ratio, lands on; the first when none has weight.
template <class Row>
Checked<Row> PickAt(const std::vector<Checked<Row>>& candidates, int drawn, const char* tag) {
    if (candidates.empty()) return nullptr;
    int sum = 0;
    for (const Checked<Row>& row : candidates) {
        sum += std::max(0, row->Ratio);
        FerolinLogger::Log(tag, fmt::format("当前id：{0}  概率：{1}", row->id, sum));
        if (sum > drawn) return row;
    }
    return candidates.front();
}

/// Picks a row with a chance of its Ratio over the sum of all.
template <class Row>
Checked<Row> Draw(const std::vector<Checked<Row>>& candidates, const char* tag) {
    const int total = TotalRatio(candidates);
    const int drawn = Random::Range(0, total);
    FerolinLogger::Log(tag, fmt::format("总：{0}  随机：{1}", total, drawn));
    return PickAt(candidates, drawn, tag);
}

// The same grouping of both tables, kept here for any reader that wants it without the controller.
inline ByWheel<Game_TurntableCfg> turntableCfgDic;
inline ByWheel<Game_TurntableBoxCfg> turntableBoxCfgDic;
inline void Init() {
    turntableCfgDic = Group(*ConfigData::game_turntable);
    turntableBoxCfgDic = Group(*ConfigData::game_turntablebox);
}

}  // namespace TurntableHelper
