/*
 * Turns lists of ids and counts into rewards, in order, and gives an empty list for empty input.
 */
#include "foundation/inventory/Items.h"

std::optional<std::vector<RewardInfo>> Utils::GetRewardInfoByAry(const std::vector<int>& infoAry) {
    if (infoAry.size() % 2 != 0) return std::nullopt;
    std::vector<RewardInfo> rewards(infoAry.size() / 2);
    // The list 7, 100, 10, 5 becomes two rewards: 100 of item 7, then 5 of item 10.
    for (size_t i = 0; i < rewards.size(); ++i) rewards[i] = {infoAry[2 * i], infoAry[2 * i + 1]};
    return rewards;
}

std::optional<std::vector<RewardInfo>> Utils::GetRewardInfo(const std::vector<int>& idAry,
                                                            const std::vector<int>& countAry) {
    if (idAry.size() != countAry.size()) return std::nullopt;
    std::vector<RewardInfo> rewards(idAry.size());
    for (size_t i = 0; i < rewards.size(); ++i) rewards[i] = {idAry[i], countAry[i]};
    return rewards;
}
