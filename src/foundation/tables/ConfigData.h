#pragma once

#include "engine/core/Object.h"
#include "foundation/tables/BuildRows.h"
#include "foundation/tables/GeneralRows.h"
#include "foundation/tables/PassRows.h"
#include "foundation/tables/PrizeRows.h"
#include "foundation/tables/ShopRows.h"
#include "foundation/tables/SocialRows.h"
#include "foundation/tables/TaskRows.h"

/// The readers of all tables. Each is empty until Step1 has loaded it.
namespace ConfigData {

inline Checked<Game_BuildCfgReader> game_build;
inline Checked<Game_ConstCfgReader> game_const;
inline Checked<Game_GiftPackCfgReader> game_giftpack;
inline Checked<Game_GlobalCfgReader> game_global;
inline Checked<Game_ItemPropCfgReader> game_itemprop;
inline Checked<Game_LanguageCfgReader> game_language;
inline Checked<Game_Level_ItemCfgReader> game_level_item;
inline Checked<Game_LevelCfgReader> game_level;
inline Checked<Game_PassCfgReader> game_pass;
inline Checked<Game_PuzzleRewardCfgReader> game_puzzlereward;
inline Checked<Game_PuzzleCfgReader> game_puzzle;
inline Checked<Game_RaceRewardCfgReader> game_racereward;
inline Checked<Game_RaceRuleCfgReader> game_racerule;
inline Checked<Game_RankingCfgReader> game_ranking;
inline Checked<Game_RewardBoxCfgReader> game_rewardbox;
inline Checked<Game_ShopCfgReader> game_shop;
inline Checked<Game_SkinCfgReader> game_skin;
inline Checked<Game_TurntableBoxCfgReader> game_turntablebox;
inline Checked<Game_TurntableCfgReader> game_turntable;
inline Checked<Game_UnlimitSupplyCfgReader> game_unlimitsupply;
inline Checked<Game_UserFakeCfgReader> game_userfake;
inline Checked<Game_WeeklyTaskRewardCfgReader> game_weeklytaskreward;
inline Checked<Game_WeeklyTaskCfgReader> game_weeklytask;

/// Loads the tables and calls back after the last; at once when they are loaded already.
/// A table that is missing or unsound ends the program with a message, and `action` never runs.
void Step1(Action action);

}  // namespace ConfigData
