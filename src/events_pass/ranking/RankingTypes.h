#pragma once

#include <string>

#include "foundation/core/JsonMapper.h"

inline namespace TovikGame {

/// One region's row of the day's ranking.
struct RankingAreaInfo {
    int id = 0;
    std::string name;
    int languageId = 0;
    int rank = 0;  ///< 1 is first
    int challengeNum = 0;
    int passNum = 0;  ///< levels passed today
    JSON_MEMBERS(id, name, languageId, rank, challengeNum, passNum)
};

}  // namespace TovikGame

/// One cell of the home page's ranking strip.
struct HomeRankingItemData {
    RankingAreaInfo Info;
};
