#include "foundation/tables/ConfigData.h"
#include "support/EngineTest.h"
#include "support/LoadTables.h"

namespace {

/// The shipped shop rows that the sellers rely on.
class ShopTable : public EngineTest {};

TEST_F(ShopTable, NoAdsAreSubscriptionsAndPacksBoughtAgainAndAgainHaveNoLimit) {
    LoadTables();
    for (const int noAds : {3001, 3002}) {
        const auto row = ConfigData::game_shop->GetById(noAds);
        ASSERT_TRUE(row) << noAds;
        EXPECT_EQ(row->PayType, Game_ShopCfg::kStoreSubscription) << noAds;
        EXPECT_FALSE(row->LifeTime.empty()) << noAds << " lasts a while";
    }
    // The piggy bank fills again every day, the pass comes back every cycle, the wheel's pack every spin.
    for (const int again : {8001, 8002, 10001, 10002, 10003, 11002}) {
        const auto row = ConfigData::game_shop->GetById(again);
        ASSERT_TRUE(row) << again;
        EXPECT_TRUE(row->ShopType.empty()) << again;
    }
}

}  // namespace
