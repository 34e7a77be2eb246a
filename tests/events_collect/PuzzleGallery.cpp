/*
 * Takes pictures of the puzzle screens from a prepared save. Each case writes its records before
 * `Start`, since the game is to begin on them, goes to the home page and then either pushes a page
 * directly or plays a level. The waits before each shot let the page's animation reach the moment
 * wanted.
 */
#include "events_collect/PuzzleRecords.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "events_collect/puzzle/UIPuzzleResultPanel.h"
#include "events_collect/puzzle/UIPuzzleRewardPanel.h"
#include "events_collect/puzzle/UIPuzzleTipsData.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/level/rules/LevelManager.h"
#include "support/Gallery.h"
#include "ui/pages/UIManager.h"

namespace {

/// A collection under way: the garden nearly done, the seaside begun.
Json UnderWay() {
    // Pieces held by each picture, nine being a whole one: 103 holds 6 and 105 holds 2, while 106
    // has not been begun.
    const std::vector<int> garden{9, 9, 6, 9, 2, 0}, seaside{9, 4, 0, 0, 7, 1};
    Json first = Json::array(), second = Json::array();
    for (int i = 0; i < 6; ++i) {
        first.push_back(StoredPicture(101 + i, garden[static_cast<size_t>(i)]));
        second.push_back(StoredPicture(201 + i, seaside[static_cast<size_t>(i)]));
    }
    return {{"isFirst", false},
            {"PuzzleGroups", {{"1", {{"Id", 1}, {"Puzzles", first}}}, {"2", {{"Id", 2}, {"Puzzles", second}}}}}};
}

const Json kGuidesDone = {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}};

TEST_P(Gallery, ThePuzzleCollection) {
    GiveRecord("PlayerSaveData", {{"level", 8}, {"guideDic", kGuidesDone}});
    GiveRecord("PuzzleData", UnderWay());
    Start();
    Do("until UIHomePage");
    Wait(2);
    CloseTheWeeklyTasksIfShown();
    Pages().PushView(UIConfig::UIPuzzlePage);
    Wait(1.2);
    Shoot("UIPuzzlePage");
}

TEST_P(Gallery, APuzzlePicture) {
    GiveRecord("PlayerSaveData", {{"level", 8}, {"guideDic", kGuidesDone}});
    GiveRecord("PuzzleData", UnderWay());
    Start();
    Do("until UIHomePage");
    Wait(2);
    CloseTheWeeklyTasksIfShown();
    // 103 holds six pieces and 102 all nine, so one panel is shot under way and then finished.
    for (const int id : {103, 102}) {
        // The panel's data goes through static fields, as the push carries none; they must be
        // filled before it.
        UIPuzzleRewardPanelUIData::GamePuzzleCfg = ConfigData::game_puzzle->GetById(id);
        UIPuzzleRewardPanelUIData::puzzle =
            PuzzleController::instance().GetPuzzleData(*ConfigData::game_puzzle->GetById(id));
        Pages().PushView(UIConfig::UIPuzzleRewardPanel);
        Wait(1.2);
        Shoot(id == 103 ? "UIPuzzleRewardPanel" : "UIPuzzleRewardPanelFinished");
        // Closed so that the next round opens the panel anew with the other picture.
        Pages().GetUI(UIConfig::UIPuzzleRewardPanel)->Close();
        Wait(0.3);
    }
}

TEST_P(Gallery, ThePuzzleStory) {
    GiveRecord("PlayerSaveData", {{"level", 8}, {"guideDic", kGuidesDone}});
    GiveRecord("PuzzleData", UnderWay());
    Start();
    Do("until UIHomePage");
    Wait(2);
    CloseTheWeeklyTasksIfShown();
    Pages().PushView(UIConfig::UIPuzzleSturyPage);
    // Its three steps and the hint to go on pop in one after another.
    Wait(4.5);
    Shoot("UIPuzzleSturyPage");
}

// The unlock level always hides the block; freed at the win, its piece lands in the picture.
TEST_P(Gallery, ThePuzzleBlockAndItsPiece) {
    // Level 7 here, where the other cases use 8, because this one needs the level that hides the
    // block.
    GiveRecord("PlayerSaveData", {{"level", 7}, {"guideDic", kGuidesDone}});
    GiveRecord("PuzzleData", UnderWay());
    Start();
    Do("until UIHomePage");
    Tap("UIHomePage/Bottm/HomeStartBtn");
    Do("until UIGamePage");
    Wait(4);
    // The gold block with the jigsaw pattern stands at the back: turn the model round to it.
    Do("drag 200 700 600 700");
    Wait(1);
    Shoot("ThePuzzleBlockInALevel");
    // Pushed by hand over the running level, with default data, only to be shot.
    Pages().PushView(UIConfig::UIPuzzleTips, UIPuzzleTipsData{});
    Wait(1);
    Shoot("UIPuzzleTips");
    // The tips must be off the screen before the level is played on.
    Pages().GetUI(UIConfig::UIPuzzleTips)->Close();
    // The result panel follows a win, so any other result ends the case here rather than at the
    // wait below.
    ASSERT_EQ(Do("play")["result"], "win");
    Do("until UIPuzzleResultPanel");
    // The first shot comes 0.7 s after the panel opens, with the piece in flight; three more
    // seconds let it land.
    Wait(0.7);
    Shoot("UIPuzzleResultPanelFlying");
    Wait(3);
    Shoot("UIPuzzleResultPanel");
}

}  // namespace
