#include "events_pass/ranking/HomeRankingItem.h"
#include "events_pass/ranking/HomeRankingScroller.h"
#include "events_pass/ranking/RankingController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "home/page/UIHomePage.h"
#include "support/GameTest.h"

namespace {

constexpr int64_t kMidnight = 1'700'006'400;  // the day the game's clock starts on, in universal time
constexpr int kWins = 7;

/// At home at level 13, with seven wins today.
class RankingStrip : public GameTest {
protected:
    void Open(int area) {
        GiveRecord("PlayerSaveData",
                   {{"level", 13}, {"areaId", area}, {"dailyPassDic", {{std::to_string(kMidnight), kWins}}}});
        GiveRecord("BuildHomeData", {{"_buildHomeDataProesses", {{{"Group", 1}, {"BuildId", 1}, {"isComplete", 0}}}}});
        Start();
        ReachHomeWithNothingOverIt(1);
    }

    /// The enabled cell of the region, or nothing when it is out of sight.
    static Ref<HomeRankingItem> CellOf(int area) {
        for (const Ref<HomeRankingItem>& cell : HomeRankingItem::HomeRankingItemList) {
            if (cell->Id() == area) return cell;
        }
        return nullptr;
    }
    static const RankingAreaInfo& Row(int area) {
        const auto& rows = RankingController::instance().GetRankingAreaInfos();
        return *std::ranges::find(rows, area, &RankingAreaInfo::id);
    }
    /// The region's share of the day's total, without the player's wins.
    static int ShareOf(int area) {
        const float rate = static_cast<float>(ConfigData::game_ranking->GetById(area)->rate);
        return static_cast<int>(
            std::floor(rate / 10000 * Saved<PlayerSaveData>().dailyRankingData.totalRankingPassNum));
    }
    static bool LooksOwn(const Ref<HomeRankingItem>& cell) {
        return cell->bgs[1]->IsActive() && !cell->bgs[0]->IsActive() && cell->ownerBtn->interactable;
    }
};

TEST_F(RankingStrip, ShowsTheRegionsInRankOrderWithoutARegionFromTheFirst) {
    Open(-1);
    const auto& rows = RankingController::instance().GetRankingAreaInfos();
    ASSERT_FALSE(HomeRankingItem::HomeRankingItemList.empty());
    const Ref<HomeRankingItem> first = CellOf(rows[0].id);
    ASSERT_TRUE(first) << "the strip starts at first place";
    EXPECT_EQ(first->rankText->text, "No. 1");
    EXPECT_EQ(first->numText->text, std::to_string(rows[0].passNum));
    EXPECT_FALSE(LooksOwn(first));
    EXPECT_TRUE(first->ownerSkinImage->sprite) << "a face is drawn";
}

// The Local button asks for a region; the strip then glides to it and draws it as the player's. Today's wins join
// it at the next rebuild of the ranking, which the strip follows.
TEST_F(RankingStrip, AChosenRegionIsFoundAndItsWinsShowAfterTheNextRebuild) {
    constexpr int kLast = 5;
    Open(-1);
    Tap("UIHomePage/LeftBottom/HomeLocalBtn/Tile");
    Do("until UIHomeChangeAreaPage");
    Tap(fmt::format("UIHomeChangeAreaPage/Panel/Scroll View/Viewport/Content/Item(Clone)#{}", kLast));
    Wait(1);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIHomeChangeAreaPage));
    ASSERT_TRUE(CellOf(kLast)) << "scrolled into sight";
    EXPECT_TRUE(LooksOwn(CellOf(kLast)));
    EXPECT_EQ(Row(kLast).passNum, ShareOf(kLast)) << "not yet";

    RankingController::instance().InitData();
    Wait(1);
    EXPECT_EQ(Row(kLast).passNum, ShareOf(kLast) + kWins);
    ASSERT_TRUE(CellOf(kLast));
    EXPECT_EQ(CellOf(kLast)->numText->text, std::to_string(Row(kLast).passNum));
    EXPECT_EQ(CellOf(kLast)->rankText->text, fmt::format("No. {}", Row(kLast).rank));
}

TEST_F(RankingStrip, TheLocalButtonBringsTheOwnRegionBackIntoSight) {
    Open(24);
    const auto& rows = RankingController::instance().GetRankingAreaInfos();
    const Ref<HomeRankingScroller> strip =
        Pages().GetUI(UIConfig::UIHomePage)->node->Find("Top/Scroll View")->Get<HomeRankingScroller>();
    strip->JumpTo(0, HomeRankingScroller::Alignment::Upper);
    Wait(0.2);
    ASSERT_FALSE(CellOf(24)) << "the region stands far down the ranking";
    EXPECT_TRUE(CellOf(rows[0].id));
    Tap("UIHomePage/LeftBottom/HomeLocalBtn/Tile");
    Wait(0.5);
    ASSERT_TRUE(CellOf(24));
    EXPECT_TRUE(LooksOwn(CellOf(24)));
    EXPECT_EQ(CellOf(24)->numText->text, std::to_string(Row(24).passNum));
}

// With the faces loaded, a cell that is out of sight redraws its texts but leaves its button as it was and does not
// report itself to the home page, which counts only the cells on show.
TEST_F(RankingStrip, ACellOutOfSightLeavesItsButtonAndDoesNotReport) {
    Open(-1);
    ASSERT_TRUE(UIHomePage::SkinAtlas);
    const auto& rows = RankingController::instance().GetRankingAreaInfos();
    const Ref<HomeRankingItem> cell = CellOf(rows[0].id);
    ASSERT_TRUE(cell);
    const RankingAreaInfo last = rows.back();
    ASSERT_FALSE(CellOf(last.id));
    int reports = 0;
    Bus().Register(EventId_Home_HomeRankingUpdate, &self, [&](const Payload& id) {
        if (id.Is<int>() && id.As<int>() == last.id) ++reports;
    });
    cell->node->SetActive(false);
    cell->ownerBtn->interactable = true;
    cell->UpdateContent({last});
    Wait(0.1);
    EXPECT_EQ(cell->rankText->text, fmt::format("No. {}", last.rank));
    EXPECT_TRUE(cell->ownerBtn->interactable);
    EXPECT_EQ(reports, 0);
}

}  // namespace
