/*
 * Tests the album of won levels from three sides: the unlock list that the controller keeps in the
 * player's save, the page with its scrolling list of pictures, and the Next button that leads into
 * a level. Some tests win levels with the bot and tap their way through, others set the save or
 * the level directly and push the page themselves. The pictures are read by level from the cells
 * that show, so a level scrolled out of sight has no entry.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "events_pass/album/CollectController.h"
#include "events_pass/album/CollectScroller.h"
#include "events_pass/album/UICollectPage.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelController.h"
#include "support/GameTest.h"

namespace {

/// The album's pictures that show, by level.
std::map<int, Ref<CollectItemChild>> CellsInSight() {
    std::map<int, Ref<CollectItemChild>> cells;
    for (const Ref<CollectItemChild>& cell :
         Pages().GetUI(UIConfig::UICollectPage)->node->GetAllInChildren<CollectItemChild>()) {
        cells[cell->Id] = cell;
    }
    return cells;
}

class Album : public GameTest {
protected:
    /// The game page's intro lasts a little over 3 s, and the win page's buttons wake after half a second.
    static constexpr double kIntroSeconds = 3.5, kWinPageSeconds = 1.5;

    // Plays the current level to its win page and leaves that page open with its buttons awake;
    // the caller has to leave it. A failed ASSERT ends only this helper, and the calling test goes
    // on.
    void WinTheLevel() {
        Do("until UIGamePage");
        driver->Wait(kIntroSeconds);
        EXPECT_EQ(TextOf("UIGamePage/GameCollectItem/Root/Text"), "0%") << "the picture starts empty";
        ASSERT_EQ(Do("play")["result"], "win");
        EXPECT_EQ(TextOf("UIGamePage/GameCollectItem/Root/Text"), "100%") << "and is full with the last box";
        TakeThePuzzlePieceIfFound();
        Do("until UIGameWinPage3");
        driver->Wait(kWinPageSeconds);
    }

    // The default argument opens the album plainly at its top. A level and a callback as the first
    // two fields make it unveil that level's picture.
    Ref<UICollectPage> OpenAlbum(UICollectPageVo vo = {}) {
        Pages().PushView(UIConfig::UICollectPage, std::move(vo));
        Do("until UICollectPage");
        driver->Wait(1);
        return Pages().GetUI<UICollectPage>();
    }
};

TEST_F(Album, FourWinsShowFourPicturesFromTheHomeButtonAndNextPlaysLevelFive) {
    GiveRecord("PlayerSaveData", {{"guideDic", {{"12", 1}, {"13", 1}, {"14", 1}}}});
    Start();
    for (int level = 1; level <= 3; ++level) {
        WinTheLevel();
        if (level == 3) Tap("UIReviewPage/Panel/CloseBtn");  // the third win asks for a rating
        Tap("UIGameWinPage3/Panel/Group/NextBtn");
    }
    // The fourth win stands outside the loop because it is left for the home page instead of the
    // next level.
    WinTheLevel();
    TakeTheFirstWayHome();
    driver->Wait(2);

    Tap("UIHomePage/LeftBottom/HomeCollectBtn/Tile");
    Do("until UICollectPage");
    driver->Wait(1);
    EXPECT_EQ(TextOf("UICollectPage/Panel/Text"), fmt::format("Album 4/{}", GlobalConfig::LevelCfgs.size()));
    const auto cells = CellsInSight();
    // Picture 6 must be in sight as well as 1, or the loop below might meet no locked picture and
    // prove nothing about silhouettes.
    ASSERT_TRUE(cells.contains(1) && cells.contains(6));
    for (const auto& [id, cell] : cells) {
        SCOPED_TRACE(id);
        EXPECT_EQ(cell->IsUnlocked(), id <= 4);
        EXPECT_EQ(cell->icon->color, id <= 4 ? kWhite : kBlack) << "a picture still to win is its silhouette";
        EXPECT_TRUE(cell->icon->sprite) << "every picture is drawn";
        EXPECT_EQ(cell->stars.front()->IsActive(), id <= 4);
    }
    // Takes the events tracked so far and drops them, so that the list read after the tap tells of
    // that tap.
    Tracked();

    Tap("UICollectPage/Panel/Group/NextBtn");
    // levelCfg can be null until a level is loaded, so it is tested before its id is read.
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::levelCfg && LevelManager::levelCfg->id == 5; }, 10));
    EXPECT_EQ(Do("pages")["pages"], Json::array({"UIGamePage"})) << "the album and the home page are gone";
    const auto tracked = Tracked();
    EXPECT_NE(std::ranges::find(tracked, std::pair<std::string, Json>{"Start_Button_click", {{"button_type", 1}}}),
              tracked.end())
        << "as the home's start button starts it";
}

TEST_F(Album, AWinUnlocksItsPictureOnceAndLevelsBeyondTheListStillCount) {
    Start();
    CollectController& album = CollectController::instance();
    EXPECT_EQ(album.GetCurrentUnlockNum(), 0);
    album.SetUnlock(3);
    album.SetUnlock(3);
    // One past the last picture: it is stored in the list, but the count of unlocked pictures
    // leaves it out.
    album.SetUnlock(album.GetMaxNum() + 1);
    EXPECT_EQ(Saved<PlayerSaveData>().collectUnlockList, (std::vector<int>{3, album.GetMaxNum() + 1}));
    EXPECT_EQ(album.GetCurrentUnlockNum(), 1) << "a level past the album has no picture to count";
    EXPECT_TRUE(album.IsUnlock(3));
    EXPECT_FALSE(album.IsUnlock(2));
}

TEST_F(Album, ANearPictureStaysAtTheTopAndAFarOneIsCentredBeforeItsUnveiling) {
    Start();
    Do("until UIGamePage");
    int played = 0;
    // Level 3 stands in the second row, near enough to the top for the list not to scroll.
    const Ref<UICollectPage> page = OpenAlbum({3, [&] { ++played; }, nullptr});
    const Ref<CollectScroller> list = page->node->Find("Panel/Scroll View")->Get<CollectScroller>();
    EXPECT_EQ(played, 1);
    EXPECT_EQ(UICollectPage::LockId, 3);
    EXPECT_EQ(list->Offset().y, 0);
    page->Close();
    // LockId is static and outlives the page, so closing has to reset it, or the next opening
    // would find the old level.
    EXPECT_EQ(UICollectPage::LockId, -1);

    OpenAlbum({12, [&] { ++played; }, nullptr});
    EXPECT_EQ(played, 2);
    // Rows hold two pictures and count from 0, so level 12 is in row (12 - 1) / 2 = 5. The list
    // was fetched from the first opening and is read again here, which relies on the page being
    // reused.
    EXPECT_EQ(list->Context().SelectedIndex, 5);
    const auto cells = CellsInSight();
    ASSERT_TRUE(cells.contains(12));
    const Rect sight = Canvas::ScreenRect(*list->node), picture = Canvas::ScreenRect(*cells.at(12)->node);
    EXPECT_NEAR(picture.Center().y, sight.Center().y, 1) << "its row stands in the middle";
    page->Close();

    // With an odd number of levels the last row holds one picture and hides its free slot; else it is full.
    const size_t levels = GlobalConfig::LevelCfgs.size();
    OpenAlbum({static_cast<int>(levels), [] {}, nullptr});
    const Ref<CollectItemChild> last = CellsInSight().at(GlobalConfig::LevelCfgs.back()->id);
    // The true asks for inactive cells too; without it the hidden slot would be missing and back()
    // would be the last picture itself.
    const auto row = last->node->Parent()->GetAllInChildren<CollectItemChild>(true);
    EXPECT_EQ(row.back()->node->IsActive(), levels % 2 == 0) << "a free slot hides, a filled one shows";
}

// Next from the album over a level takes the interstitial by the win page's rule: once for each level, from the
// first level of the remote settings, every interval; an interval of 0 only at the first.
TEST_F(Album, NextAsksForAnInterstitialByTheWinPagesRule) {
    Start();
    Do("until UIGamePage");
    // The rule is given to the remote settings as it stands, with the first level in front and the
    // interval second. The field shown is by how much interList must grow.
    struct Case {
        std::vector<int> rule;
        int level;
        bool afresh;
        size_t shown;
    };
    // The cases share one interList, so their order matters. Level 5 shows an interstitial in the
    // second case and is then refused in the third. The fourth clears the list, which lets level 5
    // show again in the fifth, now with an interval of 0.
    for (const Case& c : std::vector<Case>{{{4, 1, 3, 4}, 4, false, 0},
                                           {{4, 1, 3, 4}, 5, false, 1},
                                           {{4, 1, 3, 4}, 5, false, 0},
                                           {{4, 0, 3, 4}, 6, true, 0},
                                           {{4, 0, 3, 4}, 5, false, 1}}) {
        SCOPED_TRACE(fmt::format("level {} of {}", c.level, c.rule[1]));
        if (c.afresh) Saved<PlayerSaveData>().interList.clear();
        BMSConfig::data.INTER_INFO = c.rule;
        LevelController::instance().SetLevelId(c.level);
        OpenAlbum();
        // Taken after the album has opened, so only what the tap on Next adds is counted.
        const size_t before = Saved<PlayerSaveData>().interList.size();
        Tap("UICollectPage/Panel/Group/NextBtn");
        driver->Wait(1);
        EXPECT_EQ(Saved<PlayerSaveData>().interList.size() - before, c.shown);
        EXPECT_FALSE(Pages().IsShowView(UIConfig::UICollectPage));
    }
}

}  // namespace
