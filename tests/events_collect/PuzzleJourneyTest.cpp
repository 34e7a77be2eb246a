/*
 * Plays the level that hides a puzzle block and follows the freed piece to the counter, the result
 * panel and the win page. The save leaves a single unfinished picture, so the random draw has one
 * possible picture and the piece counts can be exact. The fixture brings the game to the running
 * level, and each test goes on from there by playing, tapping or pulling pins. Results are read
 * from the controller's data and from the texts on the pages. The last test needs no level and
 * opens the result panel directly.
 */
#include "engine/core/Time.h"
#include "events_collect/PuzzleRecords.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "events_collect/puzzle/UIPuzzleResultPanel.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/LevelGlobal.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/rules/LevelManager.h"
#include "support/GameTest.h"

namespace {

constexpr int kUnlockLevel = 7;

/// Group 1 with its last picture holding seven pieces, and group 2 finished: only picture 106 can be drawn.
Json OnePictureLeft(bool seenTheStory) {
    Json garden = Json::array(), seaside = Json::array();
    for (int id = 101; id <= 105; ++id) garden.push_back(StoredPicture(id, 9, true));
    // Seven pieces leave room for two: the win brings the eighth and a video the ninth.
    garden.push_back(StoredPicture(106, 7));
    for (int id = 201; id <= 206; ++id) seaside.push_back(StoredPicture(id, 9, true));
    // The flag is stored the other way round: `isFirst` is true while the story has not been seen.
    return {{"isFirst", !seenTheStory},
            {"PuzzleGroups",
             {{"1", {{"Id", 1}, {"Puzzles", garden}}},
              {"2", {{"Id", 2}, {"IsCollected", true}, {"IsRewardClaimed", true}, {"Puzzles", seaside}}}}}};
}

class PuzzleJourney : public GameTest {
protected:
    // Waited after the level stops being paused, so the tests do not act during its intro.
    static constexpr double kIntroSeconds = 3.5;

    // Leaves the game in the running level. With `seenTheStory` false the story page is still to
    // come, and the caller has to read it before playing on.
    void PlayTheUnlockLevel(bool seenTheStory) {
        GiveRecord("PlayerSaveData",
                   {{"level", kUnlockLevel}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        GiveRecord("PuzzleData", OnePictureLeft(seenTheStory));
        Start();
        Do("until UIHomePage");
        Tap("UIHomePage/Bottm/HomeStartBtn");
        Do("until UIGamePage");
        // The instance is tested first because the level may not exist yet when the wait begins.
        ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance && !LevelManager::instance->isPause; }, 10));
        driver->Wait(kIntroSeconds);
    }
    // Looked up at each call, so it shows the present state. Both the table row and the stored
    // picture must exist, as neither pointer is checked.
    const Puzzle& Last() const {
        return *PuzzleController::instance().GetPuzzleData(*ConfigData::game_puzzle->GetById(106));
    }
};

// The unlock level always hides the block. Freed, it fills the counter; the win draws piece 8, a video adds piece 9,
// which finishes the picture and with it the group.
TEST_F(PuzzleJourney, TheBlockOfTheUnlockLevelGivesAPieceAndAVideoTheLastOne) {
    PlayTheUnlockLevel(false);
    ASSERT_TRUE(LevelGlobal::IsGeneratePuzzleCube);
    const auto blocks = LevelManager::instance->levelObj->GetAllInChildren<CubeObj>();
    const auto block = std::ranges::find_if(blocks, &CubeObj::IsePuzzleCube);
    // The iterator is dereferenced below, so a level without the block must stop the test here.
    ASSERT_NE(block, blocks.end());
    EXPECT_TRUE((*block)->puzzleObj) << "the piece waits inside the block";
    EXPECT_EQ((*block)->meshRenderer->materials.front()->name, "box_PuzzleCube");
    Do("until UIPuzzleSturyPage");
    ReadThePuzzleStoryIfShown();
    EXPECT_FALSE(PuzzleController::instance().PuzzleData().isFirst) << "the story shows once";
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/PuzzleTitle/PuzzleText"), "0/1");

    ASSERT_EQ(Do("play")["result"], "win");
    EXPECT_TRUE(LevelGlobal::IsCollectPuzzleCube);
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/PuzzleTitle/PuzzleText"), "1/1") << "the piece reached the counter";
    Do("until UIPuzzleResultPanel");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGameWinPage3)) << "the win page waits for the piece";
    // Seven held before the level plus the one drawn for the win, counted while the panel is still
    // open.
    EXPECT_EQ(std::ranges::count_if(Last().Pieces, &PuzzlePiece::IsCollected), 8) << "the piece is stored at once";

    Calls("showReward");
    Tap("UIPuzzleResultPanel/Panel/ADBtn");
    EXPECT_EQ(Calls("showReward").size(), 1U);
    EXPECT_TRUE(Last().IsCollected);
    EXPECT_TRUE(PuzzleController::instance().GetPuzzleGroupData(1)->IsCollected);
    Tap("UIPuzzleResultPanel/MaskBtn");
    // Read straight after the tap, while the panel can still be fetched; further on it is no
    // longer shown.
    const std::shared_ptr<Sprite> finished =
        Pages().GetUI(UIConfig::UIPuzzleResultPanel)->node->Find("Panel/Board/puzzleFImage")->Get<Image>()->sprite;
    EXPECT_TRUE(finished) << "the finished picture was shown";
    EXPECT_FALSE(Pages().GetUI(UIConfig::UIPuzzleResultPanel)->node->Find("Panel/ADBtn")->IsActive())
        << "the extra piece offers no other";
    Do("until UIGameWinPage3");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIPuzzleResultPanel));
}

// A second tap on the video button, after a video that did not play, only puts the button away.
TEST_F(PuzzleJourney, AFailedVideoUsesUpTheOffer) {
    PlayTheUnlockLevel(true);
    ASSERT_EQ(Do("play")["result"], "win");
    Do("until UIPuzzleResultPanel");
    Do("host ad fail");
    // This tap meets a failing video. The next meets one that would finish, yet must add no piece:
    // the count stays at 8, seven and the win's one.
    Tap("UIPuzzleResultPanel/Panel/ADBtn");
    Do("host ad finish");
    Tap("UIPuzzleResultPanel/Panel/ADBtn");
    driver->Wait(1);
    EXPECT_EQ(std::ranges::count_if(Last().Pieces, &PuzzlePiece::IsCollected), 8);
    // The button is put away by its scale, not by being made inactive, so the scale is what is
    // checked.
    EXPECT_EQ(Pages().GetUI(UIConfig::UIPuzzleResultPanel)->node->Find("Panel/ADBtn")->LocalScale().x, 0);
    // The win page waits behind the panel, so the piece has to be taken first.
    TakeThePuzzlePieceIfFound();
    Do("until UIGameWinPage3");
}

// Leaving through the pause page once the piece is out asks first; staying goes back to the level.
TEST_F(PuzzleJourney, LeavingALevelWithAFreedPieceAsksFirst) {
    PlayTheUnlockLevel(true);
    // Set by hand in place of freeing the block, since the question depends on this flag and not
    // on how the piece came out.
    LevelGlobal::IsCollectPuzzleCube = true;
    Tap("UIGamePage/Top/PauseBtn");
    Do("until UIGamePausePage");
    Tap("UIGamePausePage/Panel/Btns/BackBtn");
    Do("until UIPuzzleTips");
    EXPECT_EQ(TextOf("UIPuzzleTips/Panel/ConfirmBtn/ConfirmText"), "Leave");
    Tap("UIPuzzleTips/Panel/BackBtn");
    EXPECT_TRUE(driver->WaitUntil([] { return !LevelManager::instance->isPause; }, 3)) << "the level goes on";
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGamePausePage));

    // The second round confirms instead of staying. The count is still the seven of the save,
    // because a piece is drawn for a win and not for the freed block.
    Tap("UIGamePage/Top/PauseBtn");
    Tap("UIGamePausePage/Panel/Btns/BackBtn");
    Tap("UIPuzzleTips/Panel/ConfirmBtn");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIPuzzleTips));
    EXPECT_EQ(std::ranges::count_if(Last().Pieces, &PuzzlePiece::IsCollected), 7) << "a level left gives nothing";
}

// The piece flies to the middle in 0.6 s, rests 0.3 s, and reaches the counter 0.2 s later.
TEST_F(PuzzleJourney, TheFreedPieceReachesTheCounterAfterItsTwoLegs) {
    PlayTheUnlockLevel(true);
    const auto blocks = LevelManager::instance->levelObj->GetAllInChildren<CubeObj>();
    const auto block = std::ranges::find_if(blocks, &CubeObj::IsePuzzleCube);
    ASSERT_NE(block, blocks.end());
    ASSERT_TRUE((*block)->puzzleObj);
    // Zero means not yet, which is what the wait below tests `arrived` against.
    double freed = 0, arrived = 0;
    Bus().Register(EventID_Play_Collect_Puzzle_Anim, &self, [&] { freed = Time::Now(); });
    Bus().Register(EventID_Collect_Puzzle_Cube, &self, [&] { arrived = Time::Now(); });
    // Pins are walked in a copy, so the loop stays valid if pulling one changes the block's list
    // in `Dic`.
    for (const Ref<NailObj>& pin : std::vector(CubeObj::Dic.at(block->Get()))) {
        LevelManager::instance->SelectNail(pin, false, false);
        // Each pin may take up to 5 s to come out before the next is selected.
        driver->WaitUntil([] { return !LevelManager::IsNailMoving(); }, 5);
    }
    ASSERT_TRUE(driver->WaitUntil([&] { return arrived > 0; }, 3));
    // The legs add up to 0.6 + 0.3 + 0.2 = 1.1 s; the 0.05 s leaves room for events that fall on
    // frames.
    EXPECT_NEAR(arrived - freed, 1.1, 0.05);
}

// A block whose piece never loaded carries nothing to fly, but freeing it still fills the counter.
TEST_F(PuzzleJourney, ABlockWithoutItsArtStillCounts) {
    PlayTheUnlockLevel(true);
    const auto blocks = LevelManager::instance->levelObj->GetAllInChildren<CubeObj>();
    const auto block = std::ranges::find_if(blocks, &CubeObj::IsePuzzleCube);
    ASSERT_NE(block, blocks.end());
    // Destroying the piece puts the block in the state of one whose art did not load. The check
    // allows for it being absent already.
    if ((*block)->puzzleObj) (*block)->puzzleObj->Destroy();
    for (const Ref<NailObj>& pin : std::vector(CubeObj::Dic.at(block->Get()))) {
        LevelManager::instance->SelectNail(pin, false, false);
        driver->WaitUntil([] { return !LevelManager::IsNailMoving(); }, 5);
    }
    // The flag must be set as soon as the pins are out; the counter's text is given another
    // second.
    EXPECT_TRUE(LevelGlobal::IsCollectPuzzleCube);
    driver->Wait(1);
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/PuzzleTitle/PuzzleText"), "1/1");
}

}  // namespace

namespace {

using PuzzleResult = GameTest;

// Opened with nothing left to draw, the panel still lets the player go on, and then runs its action.
TEST_F(PuzzleResult, WithNoPieceToDrawThePanelStillCloses) {
    Json done = OnePictureLeft(true);
    // Index 5 is picture 106, as the garden's list starts with 101 at index 0. With it full, no
    // picture has a piece left.
    done["PuzzleGroups"]["1"]["Puzzles"][5] = StoredPicture(106, 9);
    GiveRecord("PuzzleData", done);
    Start();
    bool closed = false;
    // Set before the push, so the action is in place when the panel closes.
    UIPuzzleResultPanelUIData::cb = [&] { closed = true; };
    Pages().PushView(UIConfig::UIPuzzleResultPanel);
    Do("until UIPuzzleResultPanel");
    Tap("UIPuzzleResultPanel/MaskBtn");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIPuzzleResultPanel));
    EXPECT_TRUE(closed);
}

}  // namespace
