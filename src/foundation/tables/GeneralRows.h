#pragma once

#include "foundation/tables/TConfig.h"

inline namespace GameConfig {

/// Row 1 tunes the pass's bank; rows 2 to 8 stand in for the remote configuration.
struct Game_GlobalCfg : IConfig {
    std::vector<int> d1;
    std::vector<float> d2;
    std::string tips, bmsname;  ///< notes for the designers
    JSON_MEMBERS(id, d1, d2, tips, bmsname)

    /// Rows 1 to 8 are there, each as long as the remote list that it stands in for.
    static void ValidateTable(const std::vector<Game_GlobalCfg>& rows);
};
using Game_GlobalCfgReader = TConfig<Game_GlobalCfg>;

/// Only row 1 is read.
struct Game_ConstCfg : IConfig {
    std::vector<int> spareSlot_info;  ///< cells of the spare bar: at first, at most
    std::vector<float> rotate_info, scale_info, hingeJoint_info;
    /// The materials to load at start-up, then those of each theme.
    std::vector<std::string> boxMat_info, boardMat_info;
    std::vector<std::string> boxMat_muwen, boxMat_maoxian, boxMat_legao, boxMat_zhihe, boxMat_bingkuai;
    std::vector<std::string> boardMat_touming, boardMat_muwen, boardMat_legao, boardMat_zhihe, boardMat_jinshu;
    int Piggy_Progress = 0;  ///< coins that fill the piggy bank
    /// Points for each pack of the supply chain, points that open its box, then the box's item ids and counts.
    std::vector<int> unlimitsupple_box_awrd;
    JSON_MEMBERS(id, spareSlot_info, rotate_info, scale_info, hingeJoint_info, boxMat_info, boardMat_info, boxMat_muwen,
                 boxMat_maoxian, boxMat_legao, boxMat_zhihe, boxMat_bingkuai, boardMat_touming, boardMat_muwen,
                 boardMat_legao, boardMat_zhihe, boardMat_jinshu, Piggy_Progress, unlimitsupple_box_awrd)

    /// Row 1 is there, with every value that start-up and the features read.
    static void ValidateTable(const std::vector<Game_ConstCfg>& rows);
};
using Game_ConstCfgReader = TConfig<Game_ConstCfg>;

struct Game_ItemPropCfg : IConfig {
    std::string define, name, desc;
    int n_language_id = 0, d_language_id = 0;
    int type = 0;       ///< an ItemType
    std::string param;  ///< of an avatar item, the avatar's id
    std::string icon_path, icon_reward_path;
    JSON_MEMBERS(id, define, name, n_language_id, desc, d_language_id, type, param, icon_path, icon_reward_path)
};
using Game_ItemPropCfgReader = TConfig<Game_ItemPropCfg>;

struct Game_LanguageCfg : IConfig {
    std::string chs, chs_t, eng, tips;
    JSON_MEMBERS(id, chs, chs_t, eng, tips)
};
using Game_LanguageCfgReader = TConfig<Game_LanguageCfg>;

/// Its `id` is its place in the order of play.
struct Game_LevelCfg : IConfig {
    int realid = 0;  ///< the design's own number; above 9999 a special level
    std::string name, icon2_path, template_path;
    std::vector<int> match_indexs;  ///< the boxes in order, each an index from 1 into the palette
    std::vector<int> match_colors;  ///< the palette
    std::vector<int> theme_path;
    std::string bg_path, icon_path, info_scale;
    std::vector<float> info_angle;
    float rotate_strength = 0;
    int language_id = 0;
    std::vector<int> box_weights;
    int isUseweight = 0;
    std::vector<int> nail_ids;  ///< rows of Game_Level_ItemCfg
    int nail_random = 0;
    int RotateOnlyYAxis = 0;
    JSON_MEMBERS(id, realid, name, icon2_path, template_path, match_indexs, match_colors, theme_path, bg_path,
                 icon_path, info_scale, info_angle, rotate_strength, language_id, box_weights, isUseweight, nail_ids,
                 nail_random, RotateOnlyYAxis)
};
using Game_LevelCfgReader = TConfig<Game_LevelCfg>;

/// The colours of one plate's screws, in a level whose colouring is fixed.
struct Game_Level_ItemCfg : IConfig {
    std::string name, bp;
    int num = 0;
    std::vector<int> colorIndexs, previousIds;
    JSON_MEMBERS(id, name, bp, num, colorIndexs, previousIds)
};
using Game_Level_ItemCfgReader = TConfig<Game_Level_ItemCfg>;

struct Game_RewardBoxCfg : IConfig {
    std::string bp, BoxOpen, BoxClose;
    std::string EffectPath;  ///< a child of the reward page, or empty
    JSON_MEMBERS(id, bp, BoxOpen, BoxClose, EffectPath)
};
using Game_RewardBoxCfgReader = TConfig<Game_RewardBoxCfg>;

}  // namespace GameConfig
