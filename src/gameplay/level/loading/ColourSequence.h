#pragma once

#include <vector>

#include "foundation/settings/LevelGlobal.h"

/// The order in which the boxes of a level come.
namespace ColourSequence {

/// One box for each index, an index from 1 into the palette. An index past the palette ends the list there.
std::vector<MatchColorType> Build(const std::vector<MatchColorType>& palette, const std::vector<int>& indexes,
                                  int levelId);
/// Breaks every run of three equal colours by swapping in the next different colour from further on.
void BreakRuns(std::vector<MatchColorType>& sequence);
/// Each box's colour three times, shuffled: the colours to deal to the screws.
std::vector<MatchColorType> ScrewPool(const std::vector<MatchColorType>& sequence);

}  // namespace ColourSequence
