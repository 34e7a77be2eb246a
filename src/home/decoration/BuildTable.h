#pragma once

#include <map>
#include <utility>
#include <vector>

#include "foundation/tables/ConfigData.h"

/// A house and one of its steps.
struct BuildStep {
    int Group = 0;
    int BuildID = 0;
    auto operator<=>(const BuildStep&) const = default;
};

/// Finds the decoration table's rows by house and step. It indexes the table on the first lookup, and again
/// whenever the table has been replaced.
class BuildTable {
public:
    /// Throws when two rows hold the same house and step.
    void InitStruct();

    /// Nothing when the table has no such row.
    Checked<Game_BuildCfg> GetStep(int group, int step);
    /// The step of the house's last row in file order; 0 for a house the table does not hold.
    int LastStep(int group);
    Checked<Game_BuildCfg> LastRow(int group) { return GetStep(group, LastStep(group)); }
    bool HasHouse(int group) { return static_cast<bool>(GetStep(group, 0)); }
    /// The houses in the order in which they first appear in the file.
    const std::vector<int>& Groups();
    /// The row with the largest id, which must be the last step of the last house; nothing for an empty table.
    Checked<Game_BuildCfg> LargestIdRow();

private:
    const Game_BuildCfgReader* isInit = nullptr;
    std::map<BuildStep, Checked<Game_BuildCfg>> bildStepDic;
    std::map<int, int> bildMaxDic;
    std::vector<int> groupOrder;
};
