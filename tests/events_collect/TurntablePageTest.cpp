#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Files.h"
#include "events_collect/turntable/ItemTurn.h"
#include "events_collect/turntable/TurntableController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "shop/OffersTest.h"
#include "shop/purchase/ShopController.h"

namespace {

constexpr const char* kPage = "UIGameWinTurnTablePage/";
constexpr const char* kButtons = "UIGameWinTurnTablePage/Panel/TurnTable/Btns1/DoubleGroup/";
constexpr const char* kBuy = "UIGameWinTurnTablePage/Panel/TurnTable/Btns2/BuyGroup/BuyBtn";
constexpr const char* kWheels[] = {"Panel/TurnTable/Normal", "Panel/TurnTable/Special"};

/// The turntable page over level 4's game page, opened and used by taps.
class TurntablePage : public OffersTest {
protected:
    void StartWith(const Json& turntable, int cards = 0) {
        GiveRecord("PlayerSaveData", {{"level", 4}, {"autoReview", 1}, {"itemDic", {{"1", cards}}}});
        GiveRecord("TurntableSaveData", turntable);
        Start();
        Do("until UIGamePage");
        Wait(4);
    }
    void Open() {
        Pages().PushView(UIConfig::UIGameWinTurnTablePage);
        Do("until UIGameWinTurnTablePage");
        Wait(0.6);
    }
    static Ref<Node> PageNode() { return Pages().GetUI(UIConfig::UIGameWinTurnTablePage)->node; }
    static bool Shown(const std::string& path) { return PageNode()->Find(path)->IsActiveInHierarchy(); }
    static TurntableSaveData& Record() { return Saved<TurntableSaveData>(); }
    static int Held(ItemId item) { return ItemController::instance().GetItemCount(item); }
    static std::vector<int> Won(int type) { return TurntableController::instance().GetCollectTurntableIdList(type); }

    /// Opens the page on the golden wheel and taps its price, up to the store's question.
    void AskTheStoreForAGoldenSpin() {
        Open();
        Tap(std::string(kPage) + "Panel/RightBtn");
        Wait(0.7);
        Do("host store ask");
        Tap(kBuy);
        Do("until HostSheet");
    }
    /// The prize whose slot stands highest on the screen, under the pointer.
    static int UnderThePointer(int type) {
        const Ref<Node> wheel = PageNode()->Find(kWheels[type]);
        const auto& prizes = *TurntableController::instance().GetTurntablCfgsByType(type);
        int best = 0;
        float highest = -1e9f;
        for (int slot = 1; slot <= 8; ++slot) {
            const float y =
                Canvas::ScreenRect(*wheel->Find(fmt::format("Roulette/Slot{}/Content/Icon", slot))).Center().y;
            if (y > highest) {
                highest = y;
                best = prizes[slot - 1]->id;
            }
        }
        return best;
    }
    /// Waits for the spin's reward page, checks that the pointer shows the prize just won, and closes the page.
    void SeeThePrize(int type) {
        Do("until UIRewardPage");
        EXPECT_EQ(UnderThePointer(type), Won(type).back());
        CloseRewards();
        Wait(0.8);
    }
};

TEST_F(TurntablePage, SpinsForFreeForACardForAVideoAndForMoneyAndThePointerShowsEachPrize) {
    StartWith({{"currentProgress", 5}}, 1);
    Open();
    EXPECT_TRUE(Shown("Panel/TurnTable/Btns1/DoubleGroup/FreeBtn"));
    EXPECT_FALSE(Shown("Panel/TurnTable/Btns1/DoubleGroup/AdsBtn"));
    EXPECT_EQ(TextOf(std::string(kButtons) + "FreeBtn/Count"), "1");

    Tap(std::string(kButtons) + "FreeBtn");
    Wait(0.1);
    EXPECT_TRUE(Shown("MaskBtn"));
    SeeThePrize(0);
    EXPECT_EQ(Won(0), std::vector<int>{1}) << "the first spin ever";
    EXPECT_EQ(Held(ItemId::Nutsert), 300);
    EXPECT_FALSE(Shown("MaskBtn"));
    EXPECT_FALSE(Shown("Panel/TurnTable/Btns1/DoubleGroup/FreeBtn"));
    EXPECT_EQ(TextOf(std::string(kPage) + "Panel/TurnTable/Btns1/NormalDesc"), "Wins still needed for a free spin: 5");

    Tap(std::string(kButtons) + "AdsCardBtn");
    SeeThePrize(0);
    EXPECT_EQ(Held(ItemId::UniversalCard), Won(0).back() == 7 ? 1 : 0) << "one card spent";

    Tap(std::string(kButtons) + "AdsBtn");
    SeeThePrize(0);
    EXPECT_EQ(Won(0).size(), 3u);

    if (Held(ItemId::UniversalCard) == 0) {
        Tap(std::string(kButtons) + "AdsCardBtn");
        Do("until UIShopFullPage");
        EXPECT_EQ(Won(0).size(), 3u) << "no card, no spin";
        Tap("UIShopFullPage/CloseBtn");
        Wait(0.6);
    }

    Tap(std::string(kPage) + "Panel/RightBtn");
    Wait(0.7);
    EXPECT_EQ(TextOf(kBuy), "$0.99");
    Tap(kBuy);
    SeeThePrize(1);
    EXPECT_EQ(Won(1).size(), 1u);
    EXPECT_EQ(ShopController::instance().Data().orderList.ValueOr(TurntableController::kSpecialShopId, 0), 1);
    EXPECT_EQ(Record().totalCollectNum, 4);
    std::vector<Json> types;
    for (const auto& [name, properties] : Tracked()) {
        if (name == "Zhuanpan") types.push_back(properties["type"]);
    }
    EXPECT_EQ(types, (std::vector<Json>{1, 1, 1, 2}));
}

TEST_F(TurntablePage, TheSecondTapOnTheMaskJumpsToThePrize) {
    StartWith({{"currentProgress", 5}, {"totalCollectNum", 3}});
    Open();
    Tap(std::string(kButtons) + "FreeBtn");
    Wait(0.2);
    const Ref<ItemTurn> wheel = PageNode()->Get<ItemTurn>(kWheels[0]);
    Tap(std::string(kPage) + "MaskBtn");
    EXPECT_TRUE(wheel->IsSpinning()) << "the first tap does nothing";
    Tap(std::string(kPage) + "MaskBtn");
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIRewardPage)) << "at once, without the half second";
    EXPECT_EQ(UnderThePointer(0), Won(0).back());
    CloseRewards();
}

TEST_F(TurntablePage, TheFifthSpinFillsTheBarAndOpensTheChest) {
    StartWith({{"currentProgress", 5}, {"totalCollectNum", 4}, {"progressDic", {{"0", 4}}}});
    Open();
    const Ref<Image> bar = PageNode()->Get<Image>("Panel/Top/Progress/P1/Image");
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.8f);
    Tap(std::string(kButtons) + "FreeBtn");
    SeeThePrize(0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    EXPECT_EQ(Record().boxCollectDic[0], std::vector<int>{5}) << "the chest's prize is held from the start";
    EXPECT_TRUE(PageNode()->Find("MaskBlock/Box1")) << "above the page while it opens";
    Do("until UIRewardPage");
    CloseRewards();
    Wait(0.8);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
    EXPECT_TRUE(PageNode()->Find("Panel/Top/Box/Box1"));
    EXPECT_FALSE(Shown("Panel/Top/Box/Box1/BgLight"));
    EXPECT_EQ(Record().totalCollectNum, 6);
}

TEST_F(TurntablePage, AGoldenSpinPaidAfterThePageClosedIsStillGranted) {
    StartWith({{"currentProgress", 0}});
    AskTheStoreForAGoldenSpin();
    Pages().CloseView(UIConfig::UIGameWinTurnTablePage);
    Tap(kAccept);
    Do("until UIRewardPage");
    EXPECT_EQ(Won(1).size(), 1u);
    CloseRewards();
    Open();
    Tap(std::string(kPage) + "Panel/RightBtn");
    Wait(0.7);
    EXPECT_TRUE(PageNode()->Find(kWheels[1])->Find("Roulette/Slot1")) << "the wheel is whole";
}

// A claim is one frame's save, so a kill before it leaves nothing and a kill after it leaves it whole.
TEST_F(TurntablePage, KillingTheGameAtAnyPointOfAClaimPaysItOnce) {
    constexpr int kNearlyAll[] = {2, 3, 4, 5, 6, 7, 8};
    Session([&] {
        StartWith({{"currentProgress", 5},
                   {"totalCollectNum", 4},
                   {"progressDic", {{"0", 4}}},
                   {"collectIdDic", {{"0", kNearlyAll}}}});
        Open();
        Tap(std::string(kButtons) + "FreeBtn");
        Wait(0.3);
        Kill();  // mid-spin, with the wheel's last prize already won
    });
    Session([&] {
        Start();
        EXPECT_EQ(Held(ItemId::Nutsert), 300);
        EXPECT_EQ(Record().currentProgress, 0);
        EXPECT_TRUE(TurntableController::instance().IsAllCollected(0));
        Do("until UIGamePage");
        Wait(4);
        Open();
        EXPECT_TRUE(Won(0).empty()) << "a new cycle";
        EXPECT_TRUE(Shown("Panel/TurnTable/Btns1/DoubleGroup/AdsBtn"));
        // The chest of the fifth spin opens as the page does; the game ends while it rises.
        Wait(0.5);
        EXPECT_EQ(Record().boxCollectDic[0], std::vector<int>{5});
        Kill();
    });
    Session([&] {
        Start();
        EXPECT_EQ(Record().boxCollectDic[0], std::vector<int>{5});
        EXPECT_EQ(Record().totalCollectNum, 6);
        EXPECT_FALSE(TurntableController::instance().IsRewardBox(0));
        Do("until UIGamePage");
        Wait(4);
        AskTheStoreForAGoldenSpin();
        Tap(kAccept);
        Wait(0.2);
        EXPECT_EQ(Won(1).size(), 1u);
        Kill();
    });
    Session([&] {
        Start();
        EXPECT_EQ(Won(1).size(), 1u);
        EXPECT_EQ(ShopController::instance().Data().orderList.ValueOr(TurntableController::kSpecialShopId, 0), 1);
        Wait(2);
        EXPECT_EQ(Won(1).size(), 1u) << "not granted again at start-up";
    });
}

// A damaged save that asks for no wins a spin offers a free spin and counts one, rather than divide by nothing.
TEST_F(TurntablePage, ASaveThatAsksForNoWinsShowsOneFreeSpin) {
    StartWith({{"currentProgress", 3}, {"maxProgress", 0}});
    Open();
    EXPECT_TRUE(Shown("Panel/TurnTable/Btns1/DoubleGroup/FreeBtn"));
    EXPECT_EQ(TextOf(std::string(kButtons) + "FreeBtn/Count/Text"), "1");
}

/// The normal wheel's chest, due as the page opens, and the frames after its claim at which the game is killed; 0
/// is within the claim's frame, before it is saved.
class TurntableChestKill : public TurntablePage, public testing::WithParamInterface<int> {
protected:
    static const TurntableController::BoxPrizes& Chests() {
        return *TurntableController::instance().GetTurntablBoxCfgsByType(0);
    }
    /// How many are held of each item that a chest of the wheel may pay.
    static std::map<int, int> Holdings() {
        std::map<int, int> held;
        for (const auto& row : Chests()) {
            for (const int item : row->RewardType) held[item] = ItemController::instance().GetItemCount(item);
        }
        return held;
    }
    /// Whether what came in since `before` is exactly what one of the chests pays.
    static bool PaidOneChest(const std::map<int, int>& before) {
        std::map<int, int> gained;
        for (const auto& [item, count] : Holdings()) {
            if (count != before.at(item)) gained[item] = count - before.at(item);
        }
        return std::ranges::any_of(Chests(), [&](const auto& row) {
            std::map<int, int> pays;
            for (size_t i = 0; i < row->RewardType.size(); ++i) pays[row->RewardType[i]] += row->RewardAmount[i];
            return pays == gained;
        });
    }
    static bool Opened() { return !Record().boxCollectDic[0].empty(); }
};

// However soon after the chest opens the game is killed, even within the frame that opens it, it pays once: the
// next opening of the page opens a chest that the kill left unopened, and no other.
TEST_P(TurntableChestKill, PaysOnce) {
    const std::filesystem::path seen = Scratch() / "before.json";
    Session([&] {
        StartWith({{"currentProgress", 0}, {"totalCollectNum", 5}, {"progressDic", {{"0", 5}}}});
        WriteFile(seen, WriteJson(Json(Holdings())));
        KillWhen(Opened, GetParam());
        Open();
        Wait(3);
        ADD_FAILURE() << "the chest did not open";
    });
    Session([&] {
        Start();
        Do("until UIGamePage");
        Wait(4);
        const auto before = ParseJson(ReadFile(seen)).get<std::map<int, int>>();
        EXPECT_EQ(Opened(), GetParam() > 0) << "a claim is saved with the frame that makes it";
        EXPECT_EQ(TurntableController::instance().IsRewardBox(0), !Opened());
        if (Opened()) EXPECT_TRUE(PaidOneChest(before));
        if (!Opened()) EXPECT_EQ(Holdings(), before);
        Open();
        Wait(2);
        EXPECT_EQ(Record().boxCollectDic[0], std::vector<int>{5});
        EXPECT_TRUE(PaidOneChest(before));
    });
}

INSTANTIATE_TEST_SUITE_P(Turntable, TurntableChestKill, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("After{}Frames", info.param);
                         });

}  // namespace
