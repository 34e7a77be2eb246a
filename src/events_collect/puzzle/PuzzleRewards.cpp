// Claiming what a finished picture or group pays.
#include "events_collect/puzzle/PuzzleController.h"
#include "events_pass/skins/SkinController.h"
#include "events_pass/skins/SkinTypes.h"
#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"

namespace {

/// The chest that the reward page shows the items coming out of.
constexpr int kRewardChest = 1;

}  // namespace

void PuzzleController::GetPuzzleReward(const Game_PuzzleCfg& cfg, Puzzle& puzzle) {
    if (cfg.RewardType.empty() || cfg.RewardType == std::vector<int>{0}) return;
    RewardHelper::Rewards rewards;
    for (size_t i = 0; i < cfg.RewardType.size(); ++i) rewards.push_back({cfg.RewardType[i], cfg.RewardAmount.at(i)});
    puzzle.IsRewardClaimed = true;
    PuzzleData().SaveData();
    RewardHelper::OnReward(rewards, nullptr, nullptr, kRewardChest, "");
    GameTrackEvent::TrackEvent("Puzzle_pic_reward", {{"pic_number", PuzzleData().CountCompletedPuzzles()}});
}

void PuzzleController::GetGroupReward(PuzzleGroup& puzzleGroup) {
    const Checked<Game_PuzzleRewardCfg> row = ConfigData::game_puzzlereward->GetById(puzzleGroup.Id);
    if (!row) return;
    UIRewardSkinPageVo vo;
    vo.skinId = row->RewardSkin;
    Pages().PushView(UIConfig::UIRewardSkinPage, vo);
    SkinController::instance().SetUnlock(row->RewardSkin);
    puzzleGroup.IsRewardClaimed = true;
    // The avatar and the mark that it was paid are written in the same frame, so that a kill keeps both or neither.
    Saved<PlayerSaveData>().SaveData();
    PuzzleData().SaveData();
    GameTrackEvent::TrackEvent("Puzzle_group_reward", {{"group_number", PuzzleData().CountCompletedPuzzleGroups()}});
}
