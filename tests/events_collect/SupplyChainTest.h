#pragma once

#include "engine/canvas/Label.h"
#include "events_collect/supply/UnlimitSupplyController.h"
#include "foundation/inventory/ItemController.h"
#include "shop/OffersTest.h"
#include "shop/purchase/ShopController.h"
#include "ui/controls/AButton.h"

/// The supply chain on a save past its unlock, reached from the home page by taps.
class SupplyChainTest : public OffersTest {
protected:
    static constexpr const char* kPage = "UIGiftUnlimitSupplyPage";
    static constexpr const char* kButton = "UIHomePage/RightTop/HomeUnlimitSuppleBtn/Tile";
    static constexpr int64_t kWednesdayNoon = 1'700'049'600;

    /// Gives a save at level 12 with the houses' tutorial done, and the chain's record as given.
    void GiveSupply(const Json& record = Json::object()) {
        GiveRecord("PlayerSaveData", {{"level", 12}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        if (!record.empty()) GiveRecord("UnlimitSupplySaveData", record);
    }
    /// Starts at home, past what the home page opens by itself.
    void StartAtHome(const std::vector<std::string>& options = {}) {
        GameTest::Start(options);
        driver->TakeCalls();
        ReachHomeWithNothingOverIt(2);
        Wait(0.5);
    }
    void OpenByTap() {
        Tap(kButton);
        Do(std::string("until ") + kPage);
        Wait(0.6);
    }
    static UnlimitSupplyController& Supply() { return UnlimitSupplyController::instance(); }
    static const UnlimitSupplySaveData& Record() { return Supply().Data(); }
    static int Held(int item) { return ItemController::instance().GetItemCount(static_cast<ItemId>(item)); }
    static Ref<Node> Card(int k) { return Pages().GetUI(kPage)->node->Find("Panel/AwardObj")->Child(k); }
    /// Taps the first card's button, whichever its pack shows.
    void TakeByTap() {
        const std::string first = std::string(kPage) + "/Panel/AwardObj/" + Card(0)->name;
        Tap(first + (Card(0)->Find("PayBtn")->IsActive() ? "/PayBtn" : "/FreeBtn"));
    }
    /// Expects card k to show the pack of that chain position: its kind of button, its price and its counts.
    static void ExpectShows(int k, int position) {
        SCOPED_TRACE(fmt::format("card {} at position {}", k, position));
        const auto row = Supply().GetSupplyInfo(position);
        const Ref<Node> card = Card(k);
        const Ref<Node> pay = card->Find("PayBtn");
        EXPECT_EQ(pay->IsActive(), row->UnlockType == UnlimitSupplyController::kShop);
        if (pay->IsActive()) {
            EXPECT_EQ(pay->Get<Label>("Price")->text, ShopController::instance().GetFromPrice(row->ShopId));
            EXPECT_TRUE(pay->Get<AButton>()->interactable);
        }
        EXPECT_EQ(card->Find("FreeBtn/Desc/VideoIcon")->IsActive(),
                  row->UnlockType == UnlimitSupplyController::kAdvert);
        const std::vector<RewardInfo> rewards = UnlimitSupplyController::GetRewardInfoByCfg(*row);
        const Ref<Node> layout = card->Find("RewardLayout");
        for (int i = 0; i < layout->ChildCount(); ++i) {
            const bool shown = i < static_cast<int>(rewards.size());
            EXPECT_EQ(layout->Child(i)->IsActive(), shown) << "cell " << i;
            if (shown) {
                EXPECT_EQ(layout->Child(i)->Get<Label>("Count")->text,
                          fmt::format("x{}", rewards[static_cast<size_t>(i)].count));
            }
        }
    }
    /// Closes the pack's reward page, and the box's when it opens, and waits until the cards have moved on.
    void SeeItThrough() {
        const auto settled = [] { return !Pages().GetUI(kPage)->node->Find("Panel/CandyAniObj")->IsActive(); };
        ASSERT_TRUE(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); }, 3));
        CloseRewards();
        Wait(0.5);
        ASSERT_TRUE(driver->WaitUntil([&] { return Pages().IsShowView(UIConfig::UIRewardPage) || settled(); }, 8));
        if (!Pages().IsShowView(UIConfig::UIRewardPage)) return;
        CloseRewards();
        ASSERT_TRUE(driver->WaitUntil(settled, 3));
    }
};
