/*
 * Plays the shop as a player would, by taps on the packs and on the store's sheet, and then starts
 * the game a second time to see what was kept. The first session declines an offer, buys three
 * packs and checks the nuts, the sections and the tracked scenes after them. The second session
 * buys nothing: what it finds comes from the saves that the first one left.
 */
#include "engine/canvas/ScrollRect.h"
#include "foundation/inventory/ItemController.h"
#include "platform/PlatformTest.h"
#include "shop/purchase/ShopController.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr const char* kSections = "UIShopFullPage/ScrollView/Viewport/Content/";
constexpr const char* kAccept = "HostSheet/Sheet/Panel/Buttons/Accept";
constexpr const char* kDecline = "HostSheet/Sheet/Panel/Buttons/Decline";

class ShopJourney : public PlatformTest {
protected:
    void OpenShop() {
        Pages().PushView(UIConfig::UIShopFullPage);
        Do("until UIShopFullPage");
        Wait(0.5);
    }
    /// Scrolls the shop from its top (1) to its end (0).
    static void ScrollTo(float position) {
        // Works on the open page, so OpenShop has to come first.
        Pages()
            .GetUI(UIConfig::UIShopFullPage)
            ->node->Get<ScrollRect>("ScrollView")
            ->SetVerticalNormalizedPosition(position);
        Wait(0.1);
    }
    static bool Shown(const std::string& section) {
        return Pages()
            .GetUI(UIConfig::UIShopFullPage)
            ->node->Find("ScrollView/Viewport/Content/" + section)
            ->IsActive();
    }
    /// Buys by tapping the pack's button and then the store's sheet.
    void BuyBySheet(const std::string& button, const char* answer) {
        // The button is a path below kSections. The store must have been told to ask, since
        // otherwise no sheet comes up to be answered.
        Tap(kSections + button);
        Do("until HostSheet");
        Tap(answer);
        Wait(0.5);
    }
    void CloseRewards() {
        // A loop, because closing one reward page may bring up another, and a page left open would
        // lie over the next tap.
        while (Pages().IsShowView(UIConfig::UIRewardPage)) {
            Tap("UIRewardPage/Panel/Btn");
            Wait(0.5);
        }
    }
    static int Nuts() { return ItemController::instance().GetItemCount(ItemId::Nutsert); }
};

TEST_F(ShopJourney, PacksAreBoughtByTapsAndStayBoughtAfterARestart) {
    Session([&] {
        Start();
        Do("host store ask");
        OpenShop();
        // Cancelling at the store changes nothing.
        BuyBySheet("Section0/Content/TopPack(Clone)/Buy", kDecline);
        EXPECT_EQ(Nuts(), 0);
        EXPECT_TRUE(Shown("Section0"));

        BuyBySheet("Section0/Content/TopPack(Clone)/Buy", kAccept);
        EXPECT_EQ(Nuts(), 3000);
        EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::AddSpareItem), 2);
        CloseRewards();
        // The once-only offer leaves the shop.
        EXPECT_FALSE(Shown("Section0"));

        BuyBySheet("Section1/Content/ADFreePack(Clone)/Month/Buy", kAccept);
        EXPECT_TRUE(ShopController::instance().IsNotAD());
        CloseRewards();
        EXPECT_FALSE(Shown("Section1"));

        ScrollTo(0);
        // From here the store accepts without its sheet, so the pack is tapped directly and not
        // through BuyBySheet.
        Do("host store ok");
        Tap(std::string(kSections) + "Section4/Content/OtherPack(Clone)/Content/Pack1/Buy");
        Wait(0.5);
        // The offer gave 3000, the month without ads 3000 and this pack 500.
        EXPECT_EQ(Nuts(), 3000 + 3000 + 500);
        CloseRewards();

        std::vector<Json> scenes;
        for (const auto& [name, properties] : Tracked()) {
            if (name == "Purchase") scenes.push_back(properties["scene"]);
        }
        // Four taps on packs, but three events: the declined attempt is not tracked as a purchase.
        EXPECT_EQ(scenes, (std::vector<Json>{"Shop", "Shop", "Shop"}));
    });
    // Both sections stay away because the order and the subscription were read back, while a
    // section with packs left to sell is still shown.
    Session([&] {
        Start();
        EXPECT_EQ(Nuts(), 6500);
        const ShopSaveData& book = ShopController::instance().Data();
        EXPECT_EQ(book.orderList.ValueOr(4001, 0), 1);
        EXPECT_EQ(book.orderList.ValueOr(2001, 0), 1);
        EXPECT_EQ(book.total_pay_num, 3);
        EXPECT_TRUE(ShopController::instance().IsNotAD());
        OpenShop();
        EXPECT_FALSE(Shown("Section0"));
        EXPECT_FALSE(Shown("Section1"));
        EXPECT_TRUE(Shown("Section2"));
    });
}

}  // namespace
