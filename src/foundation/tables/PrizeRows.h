#pragma once

#include "foundation/tables/TConfig.h"

inline namespace GameConfig {

/// What the wheels' prizes and their boxes' prizes both are.
struct TurntablePrize : IConfig {
    std::string Name;
    int Type = 0;  ///< the wheel: 0 normal, 1 special
    int Sort = 0;
    std::vector<int> RewardType, RewardAmount;
    int Ratio = 0;     ///< weight in the draw
    int Guarante = 0;  ///< 1: a win protects against its repeat
    std::string IconPath;
    int BoxId = 0;
    JSON_MEMBERS(id, Name, Type, Sort, RewardType, RewardAmount, Ratio, Guarante, IconPath, BoxId)

    void Validate() const { RequireSameLength(RewardType, RewardAmount); }
};
struct Game_TurntableCfg : TurntablePrize {};
struct Game_TurntableBoxCfg : TurntablePrize {};
using Game_TurntableCfgReader = TConfig<Game_TurntableCfg>;
using Game_TurntableBoxCfgReader = TConfig<Game_TurntableBoxCfg>;

/// A picture of the collection.
struct Game_PuzzleCfg : IConfig {
    int Group = 0, n_languageId = 0;
    std::vector<int> RewardType, RewardAmount;
    std::string UI;  ///< names its atlas and its sprites
    JSON_MEMBERS(id, Group, n_languageId, RewardType, RewardAmount, UI)

    void Validate() const { RequireSameLength(RewardType, RewardAmount); }
};
/// The picture table, with the pictures found by group.
class Game_PuzzleCfgReader : public TConfig<Game_PuzzleCfg> {
public:
    using Group = std::pair<int, std::vector<Checked<Game_PuzzleCfg>>>;

    /// Builds the groups afresh: in the order of each group's first row, each list in file order.
    void InitData();

    std::vector<Group> PuzzleCfgGroup;
};

/// A group of pictures.
struct Game_PuzzleRewardCfg : IConfig {
    int GroupName = 0;   ///< a text id
    int RewardSkin = 0;  ///< the avatar that it unlocks
    JSON_MEMBERS(id, GroupName, RewardSkin)
};
using Game_PuzzleRewardCfgReader = TConfig<Game_PuzzleRewardCfg>;

}  // namespace GameConfig
