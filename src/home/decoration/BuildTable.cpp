/*
 * Indexes the decoration table by house and step, and answers lookups from that index after
 * checking that it still belongs to the current table.
 */
#include "home/decoration/BuildTable.h"

#include <fmt/format.h>

void BuildTable::InitStruct() {
    const Game_BuildCfgReader* reader = &*ConfigData::game_build;
    // Tables are told apart by the reader's address, so a lookup on an unchanged table costs one
    // comparison.
    if (isInit == reader) return;
    bildStepDic.clear();
    bildMaxDic.clear();
    groupOrder.clear();
    for (const Checked<Game_BuildCfg>& row : ConfigData::game_build->GetAllNoSort()) {
        if (!bildStepDic.emplace(BuildStep{row->group, row->buildId}, row).second) {
            throw std::runtime_error(
                fmt::format("Game_BuildCfg: house {} has two rows for step {}", row->group, row->buildId));
        }
        if (!bildMaxDic.contains(row->group)) groupOrder.push_back(row->group);
        // Each row overwrites the one before, so the last row in file order wins, even if an
        // earlier one has a higher step.
        bildMaxDic[row->group] = row->buildId;
    }
    // Marked only after the whole table is indexed: if a duplicate row throws, the next lookup
    // builds again instead of using half an index.
    isInit = reader;
}

Checked<Game_BuildCfg> BuildTable::GetStep(int group, int step) {
    InitStruct();
    const auto found = bildStepDic.find({group, step});
    return found == bildStepDic.end() ? nullptr : found->second;
}

int BuildTable::LastStep(int group) {
    InitStruct();
    const auto found = bildMaxDic.find(group);
    return found == bildMaxDic.end() ? 0 : found->second;
}

const std::vector<int>& BuildTable::Groups() {
    InitStruct();
    return groupOrder;
}

Checked<Game_BuildCfg> BuildTable::LargestIdRow() {
    const auto& rows = ConfigData::game_build->GetAll();
    return rows.empty() ? nullptr : rows.back();
}
