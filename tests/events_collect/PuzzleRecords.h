#pragma once

#include "engine/core/Json.h"

/// A picture as the puzzle record stores it, holding its first `pieces` pieces; nine make it finished.
inline Json StoredPicture(int id, int pieces, bool claimed = false) {
    Json picture = {{"Id", id}, {"IsRewardClaimed", claimed}, {"IsCollected", pieces == 9}, {"Pieces", Json::array()}};
    for (int piece = 1; piece <= 9; ++piece)
        picture["Pieces"].push_back({{"Id", piece}, {"IsCollected", piece <= pieces}});
    return picture;
}
