#pragma once

#include <optional>
#include <vector>

enum class ItemId {
    None,
    UniversalCard,
    AddSpareItem,
    BreakItem,
    ClearNail,
    UnlockBox,
    Nutsert,
    Coin,
    Pigge = 10,
    /// Keys of weekly tasks, never held: all screws, then those of each colour.
    Nail_0 = 700,
    Nail_1,
    Nail_2,
    Nail_3,
    Nail_4,
    Nail_5,
    Nail_6,
    Nail_7,
    Nail_8,
    Nail_9,
    Nail_10,
};

enum class ItemType { None, Common, Skin };

/// An item's id, given as a number from a table or by its name.
struct ItemKey {
    ItemKey(int number) : id(number) {}
    ItemKey(ItemId name) : id(static_cast<int>(name)) {}
    bool operator==(const ItemKey&) const = default;

    int id;
};

/// One reward: an item and how many.
struct RewardInfo {
    int id = 0, count = 0;
    int itemType = 0;  ///< kept for the record's shape; nothing sets or reads it
    bool operator==(const RewardInfo&) const = default;
};

namespace Utils {

/// From id, count, id, count and so on. Nothing for an odd length.
std::optional<std::vector<RewardInfo>> GetRewardInfoByAry(const std::vector<int>& infoAry);
/// Nothing when the lengths differ.
std::optional<std::vector<RewardInfo>> GetRewardInfo(const std::vector<int>& idAry, const std::vector<int>& countAry);

}  // namespace Utils
