/*
 * Works the puzzle collection through its real pages: the home button, the group cells, the reward
 * panel and the claims. `PuzzlePages` starts the game on a given or an existing save and finds and
 * taps nodes; the tests compare what is shown with the controller's data. `PuzzleClaimKill` builds
 * on it to kill the game around a claim and start it again on what was saved. That needs both
 * forms of `StartAtHome`: the one with records for the first session, the one without for the
 * second.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Effects.h"
#include "engine/core/Files.h"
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
    // The last argument tells whether the reward is claimed: false for 101 alone, so one picture
    // in the garden shows a badge.
    Json garden = Json::array({StoredPicture(101, 9, false)}), seaside = Json::array();
    for (int id = 102; id <= 106; ++id) garden.push_back(StoredPicture(id, 9, true));
    // 201 to 203 hold nine pieces, 204 five, 205 and 206 none. All are marked claimed, so the
    // seaside has no reward waiting.
    for (int id = 201; id <= 206; ++id) seaside.push_back(StoredPicture(id, id <= 203 ? 9 : id == 204 ? 5 : 0, true));
    return {
        {"isFirst", false},
        {"PuzzleGroups",
         {{"1", {{"Id", 1}, {"IsCollected", true}, {"Puzzles", garden}}}, {"2", {{"Id", 2}, {"Puzzles", seaside}}}}}};
}

class PuzzlePages : public GameTest {
protected:
    void StartAtHome(int level, const Json& puzzles) {
        // Both records must be written before the game starts.
        GiveRecord("PlayerSaveData", {{"level", level}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        GiveRecord("PuzzleData", puzzles);
        StartAtHome();
    }
    /// On the save as it stands.
    void StartAtHome() {
        Start();
        ReachHomeWithNothingOverIt(2);
    }
    /// A real tap in the middle of a node.
    void TapOn(const Ref<Node>& node) {
        // The point comes from the node's present place on the screen, so a page still moving in
        // should be waited for first.
        Click(Canvas::ScreenRect(*node).Center());
        driver->Wait(0.5);
    }
    // Keyed by group id, so the tests do not depend on the order of the cells on the page.
    std::map<int, Ref<PuzzleGroupSVItem>> Groups() const {
        std::map<int, Ref<PuzzleGroupSVItem>> cells;
        for (const auto& cell : Pages().GetUI(UIConfig::UIPuzzlePage)->node->GetAllInChildren<PuzzleGroupSVItem>()) {
            cells[cell->Data().GroupId] = cell;
        }
        return cells;
    }
    // The path must exist under the node, as the result is used unchecked.
    static bool Shows(const Ref<Node>& node, const std::string& path) { return node->Find(path)->IsActive(); }
    static std::string Toasted() {
        return Pages().GetUI(UIConfig::UITipsPage)->node->Find("Panel/Text")->Get<Label>()->text;
    }
};

TEST_F(PuzzlePages, BeforeItsLevelTheButtonIsLockedAndSaysWhenItOpens) {
    // One level short of the 7 at which the collection opens, with no puzzle progress given.
    StartAtHome(6, Json::object());
    EXPECT_EQ(TextOf("UIHomePage/LeftTop/PuzzleBtn/Tile/Lock/Level"), "LV7");
    EXPECT_TRUE(
        Pages().GetUI(UIConfig::UIHomePage)->node->Find("LeftTop/PuzzleBtn/Tile")->Get<GreyEffect>()->IsEnabled());
    Tap("UIHomePage/LeftTop/PuzzleBtn/Tile");
    // The tap must be answered by the message alone, without opening the page.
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
    // The picture's first nine children are its pieces; a piece not held has its image switched
    // off.
    for (int piece = 0; piece < 9; ++piece) shown += underWay->Child(piece)->Get<Image>()->IsEnabled() ? 1 : 0;
    EXPECT_EQ(shown, 5) << "a picture under way shows the pieces held";

    TapOn(seaside->Find("Reward"));
    // The seaside has three of its six pictures, so the tap explains the condition and claims
    // nothing.
    EXPECT_EQ(Toasted(), "Finish all six pictures to win this avatar");
    EXPECT_FALSE(PuzzleController::instance().GetPuzzleGroupData(2)->IsRewardClaimed);

    TapOn(garden->Find("Reward"));
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIRewardSkinPage)) << "the avatar won, which closes by itself";
    // Waited out because the page would lie over the buttons tapped next.
    driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIRewardSkinPage); }, 3);
    EXPECT_TRUE(PuzzleController::instance().GetPuzzleGroupData(1)->IsRewardClaimed);
    EXPECT_EQ(std::ranges::count(Saved<PlayerSaveData>().skinUnlockList, 17), 1);
    EXPECT_TRUE(Shows(garden, "Reward/hasCollect"));
    EXPECT_FALSE(Shows(garden, "Reward/skinRedPoint"));
    EXPECT_TRUE(garden->Find("Reward/Skinkuang")->Get<GreyEffect>()->IsEnabled()) << "a claimed avatar greys";

    // Read after the avatar's claim, so the difference of 100 belongs to the picture alone.
    const int coins = ItemController::instance().GetItemCount(kCoins);
    TapOn(garden->Find("Pictures/puzzle0/RewardBtn"));
    Do("until UIPuzzleRewardPanel");
    driver->Wait(1);
    EXPECT_EQ(TextOf("UIPuzzleRewardPanel/Panel/Title/Text"), "Sunflowers");
    EXPECT_TRUE(FindShown("UIPuzzleRewardPanel/Panel/Board/puzzleFImage")->IsActive());
    Tap("UIPuzzleRewardPanel/Panel/CButton");
    EXPECT_EQ(ItemController::instance().GetItemCount(kCoins), coins + 100);
    Do("until UIRewardPage");
    // The reward page opens over the panel and has to be dismissed before the panel can be used
    // again.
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
    // Two rewards give two cells. Cells added anew at the second opening would make more.
    EXPECT_EQ(rewards.size(), 2U) << "the cells of the first opening are used again";
    for (const auto& reward : rewards) EXPECT_TRUE(reward->node->Find("Gouzi")->IsActive());
    // The garden's avatar and its last picture are claimed and the unfinished seaside has nothing
    // to pay, so no badge remains.
    EXPECT_FALSE(PuzzleController::instance().CheckHasReward());
}

/// A claim from the collection, the garden's avatar or its first picture's coins, and the frames after the claim's
/// frame at which the game is killed; 0 is within that frame, before it is saved.
class PuzzleClaimKill : public PuzzlePages, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    static bool Avatar() { return std::get<0>(GetParam()); }
    static int Frames() { return std::get<1>(GetParam()); }
    static Puzzle& Sunflowers() {
        return *PuzzleController::instance().GetPuzzleData(*ConfigData::game_puzzle->GetById(101));
    }
    // Also the condition that sets off the kill, so it reads the data in memory and not what has
    // been saved.
    static bool Claimed() {
        return Avatar() ? PuzzleController::instance().GetPuzzleGroupData(1)->IsRewardClaimed
                        : Sunflowers().IsRewardClaimed;
    }
    /// The avatar, or the coins.
    static int Held() {
        return Avatar() ? static_cast<int>(std::ranges::count(Saved<PlayerSaveData>().skinUnlockList, kGardenAvatar))
                        : ItemController::instance().GetItemCount(kCoins);
    }
    static int Pays() { return Avatar() ? 1 : kSunflowerCoins; }
    /// From home to the button that claims.
    void OpenTheClaim() {
        // Both kinds of claim begin on the collection page, where the avatar is tapped; the coins
        // need the picture's panel as well.
        Tap("UIHomePage/LeftTop/PuzzleBtn/Tile");
        Do("until UIPuzzlePage");
        driver->Wait(1);
        if (Avatar()) return;
        TapOn(Groups()[1]->node->Find("Pictures/puzzle0/RewardBtn"));
        Do("until UIPuzzleRewardPanel");
        driver->Wait(1);
    }
    void TapTheClaim() {
        // Uses `Click` and not `TapOn`, whose half second of waiting is not wanted here: the test
        // does its own waiting after the claim.
        if (Avatar()) return Click(Canvas::ScreenRect(*Groups()[1]->node->Find("Reward")).Center());
        Do("tap UIPuzzleRewardPanel/Panel/CButton");
    }

    static constexpr int kGardenAvatar = 17, kSunflowerCoins = 100;
};

// However soon after the tap the game is killed, even within the frame of the claim, the avatar or the coins come
// with the claim or not at all, and a claim made again pays once.
TEST_P(PuzzleClaimKill, PaysOnce) {
    // Carries the amount held before the claim from the first session to the second, since the
    // first ends by being killed.
    const std::filesystem::path seen = Scratch() / "held.txt";
    Session([&] {
        StartAtHome(8, GardenDone());
        // Written before the claim, because the coins at the start depend on the save and not only
        // on the reward.
        WriteFile(seen, std::to_string(Held()));
        OpenTheClaim();
        // Armed before the tap, so that a claim made within the tap's own frame is caught.
        KillWhen(Claimed, Frames());
        TapTheClaim();
        driver->Wait(3);
        // Reached only if the kill did not come, which means the tap claimed nothing.
        ADD_FAILURE() << "nothing was claimed";
    });
    Session([&] {
        // No records are given, so the game goes on from what the killed session left.
        StartAtHome();
        const int before = std::stoi(ReadFile(seen));
        const bool claimed = Claimed();
        // With 0 frames the kill falls before the save and the claim is lost; from 1 on it must be
        // there.
        EXPECT_EQ(claimed, Frames() > 0) << "a claim is saved with the frame that makes it";
        // Reward and claim must agree. For the coins that is `before` without the claim or
        // `before` + 100 with it; either one alone would be a lost or a free reward.
        EXPECT_EQ(Held(), before + (claimed ? Pays() : 0));
        // A lost claim is made again here. The last check then holds for both ways: one payment in
        // all, not two.
        if (!claimed) {
            OpenTheClaim();
            TapTheClaim();
            driver->Wait(3);
        }
        EXPECT_TRUE(Claimed());
        EXPECT_EQ(Held(), before + Pays());
    });
}

// Two kinds of claim by 0 to 3 frames make eight cases, each starting with its own save.
INSTANTIATE_TEST_SUITE_P(Puzzle, PuzzleClaimKill, testing::Combine(testing::Bool(), testing::Range(0, 4)),
                         [](const testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             // Names such as `AvatarAfter0Frames` must differ for each case and
                             // hold only letters, digits and underscores.
                             return fmt::format("{}After{}Frames", std::get<0>(info.param) ? "Avatar" : "Picture",
                                                std::get<1>(info.param));
                         });

}  // namespace
