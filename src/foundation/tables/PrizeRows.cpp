/*
 * Gathers the picture rows into lists by group, clearing first so that a second call does not
 * double them.
 */
#include "foundation/tables/PrizeRows.h"

void Game_PuzzleCfgReader::InitData() {
    PuzzleCfgGroup.clear();
    for (const Checked<Game_PuzzleCfg>& row : GetAllNoSort()) {
        auto group = std::ranges::find(PuzzleCfgGroup, row->Group, &Group::first);
        if (group == PuzzleCfgGroup.end()) group = PuzzleCfgGroup.insert(group, {row->Group, {}});
        group->second.push_back(row);
    }
}
