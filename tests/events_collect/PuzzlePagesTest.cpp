#include "engine/canvas/Canvas.h"
#include "engine/canvas/Effects.h"
#include "events_collect/PuzzleRecords.h"
#include "events_collect/puzzle/PuzzleCells.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "shop/buttons/UIShopItem.h"
#include "support/GameTest.h"

namespace {

constexpr int kCoins = 7;

/// The garden finished, its first picture's reward and its avatar still to claim; three seaside pictures finished
/// and a fourth holding five pieces.
Json GardenDone() {
    Json garden = Json::array({StoredPicture(101, 9, false)}), seaside = Json::array();
    for (int id = 102; id <= 106; ++id) garden.push_back(StoredPicture(id, 9, true));
    for (int id = 201; id <= 206; ++id) seaside.push_back(StoredPicture(id, id <= 203 ? 9 : id == 204 ? 5 : 0, true));
    return {
        {"isFirst", false},
        {"PuzzleGroups",
         {{"1", {{"Id", 1}, {"IsCollected", true}, {"Puzzles", garden}}}, {"2", {{"Id", 2}, {"Puzzles", seaside}}}}}};
}

class PuzzlePages : public GameTest {
protected:
    void StartAtHome(int level, const Json& puzzles) {
        GiveRecord("PlayerSaveData", {{"level", level}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        GiveRecord("PuzzleData", puzzles);
        Start();
        Do("until UIHomePage");
        driver->Wait(2);
        DeclineTheRaceInvitation();
        CloseTheWeeklyTasksIfShown();
        CloseTheTurntableIfShown();
    }
    /// A real tap in the middle of a node.
    void TapOn(const Ref<Node>& node) {
        Click(Canvas::ScreenRect(*node).Center());
        driver->Wait(0.5);
    }
    std::map<int, Ref<PuzzleGroupSVItem>> Groups() const {
        std::map<int, Ref<PuzzleGroupSVItem>> cells;
        for (const auto& cell : Pages().GetUI(UIConfig::UIPuzzlePage)->node->GetAllInChildren<PuzzleGroupSVItem>()) {
            cells[cell->Data().GroupId] = cell;
        }
        return cells;
    }
    static bool Shows(const Ref<Node>& node, const std::string& path) { return node->Find(path)->IsActive(); }
    static std::string Toasted() {
        return Pages().GetUI(UIConfig::UITipsPage)->node->Find("Panel/Text")->Get<Label>()->text;
    }
};

TEST_F(PuzzlePages, BeforeItsLevelTheButtonIsLockedAndSaysWhenItOpens) {
    StartAtHome(6, Json::object());
    EXPECT_EQ(TextOf("UIHomePage/LeftTop/PuzzleBtn/Tile/Lock/Level"), "LV7");
    EXPECT_TRUE(
        Pages().GetUI(UIConfig::UIHomePage)->node->Find("LeftTop/PuzzleBtn/Tile")->Get<GreyEffect>()->IsEnabled());
    Tap("UIHomePage/LeftTop/PuzzleBtn/Tile");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIPuzzlePage));
    EXPECT_EQ(Toasted(), "Puzzles open at level 7");
}

// From the home button: the garden's avatar and first picture are claimed; the unfinished seaside pays nothing.
TEST_F(PuzzlePages, AFinishedGroupAndPictureAreClaimedFromTheCollection) {
    StartAtHome(8, GardenDone());
    EXPECT_TRUE(FindShown("UIHomePage/LeftTop/PuzzleBtn/RedPoint")->IsActive()) << "something waits to be claimed";
    Tap("UIHomePage/LeftTop/PuzzleBtn/Tile");
    Do("until UIPuzzlePage");
    driver->Wait(1);
    std::map<int, Ref<PuzzleGroupSVItem>> groups = Groups();
    ASSERT_EQ(groups.size(), 2U);
    const Ref<Node> garden = groups[1]->node, seaside = groups[2]->node;
    EXPECT_EQ(garden->Find("ItemTitleText")->Get<Label>()->text, "Garden");
    EXPECT_EQ(garden->Find("progressNumberText")->Get<Label>()->text, "(6/6)");
    EXPECT_EQ(seaside->Find("progressNumberText")->Get<Label>()->text, "(3/6)");
    EXPECT_TRUE(Shows(garden, "Reward/skinRedPoint"));
    EXPECT_FALSE(Shows(seaside, "Reward/skinRedPoint"));
    EXPECT_TRUE(Shows(garden, "Pictures/puzzle0/RewardBtn/redPoint")) << "picture 101 is still to claim";
    EXPECT_FALSE(Shows(garden, "Pictures/puzzle1/RewardBtn/redPoint"));
    const Ref<Node> underWay = seaside->Find("Pictures/puzzle3");
    int shown = 0;
    for (int piece = 0; piece < 9; ++piece) shown += underWay->Child(piece)->Get<Image>()->IsEnabled() ? 1 : 0;
    EXPECT_EQ(shown, 5) << "a picture under way shows the pieces held";

    TapOn(seaside->Find("Reward"));
    EXPECT_EQ(Toasted(), "Finish all six pictures to win this avatar");
    EXPECT_FALSE(PuzzleController::instance().GetPuzzleGroupData(2)->IsRewardClaimed);

    TapOn(garden->Find("Reward"));
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIRewardSkinPage)) << "the avatar won, which closes by itself";
    driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIRewardSkinPage); }, 3);
    EXPECT_TRUE(PuzzleController::instance().GetPuzzleGroupData(1)->IsRewardClaimed);
    EXPECT_EQ(std::ranges::count(Saved<PlayerSaveData>().skinUnlockList, 17), 1);
    EXPECT_TRUE(Shows(garden, "Reward/hasCollect"));
    EXPECT_FALSE(Shows(garden, "Reward/skinRedPoint"));
    EXPECT_TRUE(garden->Find("Reward/Skinkuang")->Get<GreyEffect>()->IsEnabled()) << "a claimed avatar greys";

    const int coins = ItemController::instance().GetItemCount(kCoins);
    TapOn(garden->Find("Pictures/puzzle0/RewardBtn"));
    Do("until UIPuzzleRewardPanel");
    driver->Wait(1);
    EXPECT_EQ(TextOf("UIPuzzleRewardPanel/Panel/Title/Text"), "Sunflowers");
    EXPECT_TRUE(FindShown("UIPuzzleRewardPanel/Panel/Board/puzzleFImage")->IsActive());
    Tap("UIPuzzleRewardPanel/Panel/CButton");
    EXPECT_EQ(ItemController::instance().GetItemCount(kCoins), coins + 100);
    Do("until UIRewardPage");
    Tap("UIRewardPage/Panel/Btn");
    driver->Wait(1);
    EXPECT_TRUE(FindShown("UIPuzzleRewardPanel/Panel/YButton")->IsActive());
    Tap("UIPuzzleRewardPanel/Panel/CloseBtn");

    // Opened again, the picture stays claimed, with a check on each reward.
    TapOn(garden->Find("Pictures/puzzle0/RewardBtn"));
    Do("until UIPuzzleRewardPanel");
    driver->Wait(1);
    EXPECT_TRUE(FindShown("UIPuzzleRewardPanel/Panel/YButton")->IsActive());
    const auto rewards = FindShown("UIPuzzleRewardPanel/Panel/RewardContent")->GetAllInChildren<UIShopItem>();
    EXPECT_EQ(rewards.size(), 2U) << "the cells of the first opening are used again";
    for (const auto& reward : rewards) EXPECT_TRUE(reward->node->Find("Gouzi")->IsActive());
    EXPECT_FALSE(PuzzleController::instance().CheckHasReward());
}

// A claim is written in the frame that makes it, together with what it pays: a kill before that frame ends leaves
// it to claim again, and one after it pays nothing twice.
TEST_F(PuzzlePages, AKilledClaimPaysOnce) {
    int coins = 0;
    Session([&] {
        StartAtHome(8, GardenDone());
        coins = ItemController::instance().GetItemCount(kCoins);
        PuzzleController::instance().GetPuzzleReward(
            *ConfigData::game_puzzle->GetById(101),
            *PuzzleController::instance().GetPuzzleData(*ConfigData::game_puzzle->GetById(101)));
        Kill();
    });
    Session([&] {
        Start();
        Do("until UIHomePage");
        Puzzle& picture = *PuzzleController::instance().GetPuzzleData(*ConfigData::game_puzzle->GetById(101));
        EXPECT_FALSE(picture.IsRewardClaimed) << "killed before its frame ended";
        EXPECT_EQ(ItemController::instance().GetItemCount(kCoins), coins);
        PuzzleController::instance().GetPuzzleReward(*ConfigData::game_puzzle->GetById(101), picture);
        driver->Wait(0.1);
        Kill();
    });
    Session([&] {
        Start();
        Do("until UIHomePage");
        PuzzleController::instance().GetGroupReward(*PuzzleController::instance().GetPuzzleGroupData(1));
        driver->Wait(0.1);
        Kill();
    });
    Session([&] {
        Start();
        Do("until UIHomePage");
        EXPECT_TRUE(
            PuzzleController::instance().GetPuzzleData(*ConfigData::game_puzzle->GetById(101))->IsRewardClaimed);
        EXPECT_EQ(ItemController::instance().GetItemCount(kCoins), coins + 100);
        EXPECT_TRUE(PuzzleController::instance().GetPuzzleGroupData(1)->IsRewardClaimed);
        EXPECT_EQ(std::ranges::count(Saved<PlayerSaveData>().skinUnlockList, 17), 1)
            << "the avatar is kept with the claim";
        EXPECT_FALSE(PuzzleController::instance().CheckHasReward());
    });
}

}  // namespace
