#include "engine/core/Files.h"
#include "events_collect/SupplyChainTest.h"
#include "shop/purchase/ShopController.h"

namespace {

/// A moment of a claim at which the game is killed, and where the chain stands after the restart.
struct KillPoint {
    std::string name;
    int position, score;  ///< where the chain starts
    enum class Moment { Advert, Store, RewardPage, CardsMoving, BoxLifting, BoxRewardPage } moment;
    int positionAfter, scoreAfter;
    bool packPaid, boxPaid;
};

void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

class SupplyClaimKill : public SupplyChainTest, public testing::WithParamInterface<KillPoint> {
protected:
    void TapAndAwait(const char* page) {
        TakeByTap();
        Do(std::string("until ") + page);
    }
    /// Plays the claim up to its moment.
    void Reach(KillPoint::Moment moment) {
        using Moment = KillPoint::Moment;
        if (moment == Moment::Advert) Do("host ad ask");
        if (moment == Moment::Store) Do("host store ask");
        TapAndAwait(moment == Moment::Advert || moment == Moment::Store ? "HostSheet" : "UIRewardPage");
        if (moment <= Moment::RewardPage) return;
        CloseRewards();
        if (moment == Moment::CardsMoving) return Wait(1.5);
        if (moment == Moment::BoxLifting) {
            ASSERT_TRUE(
                driver->WaitUntil([] { return Pages().GetUI(kPage)->node->Find("Panel/MaskBlock")->IsActive(); }, 6));
            return;
        }
        ASSERT_TRUE(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); }, 6));
    }
    /// The items of the pack on offer and of the box, and how many of each are held.
    std::map<int, int> Holdings() {
        std::map<int, int> held;
        for (const RewardInfo& reward : UnlimitSupplyController::GetRewardInfoByCfg(*Supply().GetCurSuppleInfo())) {
            held[reward.id] = Held(reward.id);
        }
        for (const RewardInfo& reward : Supply().BoxRewards()) held[reward.id] = Held(reward.id);
        return held;
    }
};

// Killing the game at any moment of a claim pays the pack, and the box, exactly once.
TEST_P(SupplyClaimKill, PaysOnce) {
    const KillPoint& point = GetParam();
    const std::filesystem::path seen = Scratch() / "before.json";
    GiveSupply({{"curSupplyId", point.position}, {"curScore", point.score}});
    Session([&] {
        StartAtHome();
        WriteFile(seen, WriteJson(Json(Holdings())));
        OpenByTap();
        Reach(point.moment);
        Kill();
    });
    Session([&] {
        StartAtHome();
        std::map<int, int> expected = ParseJson(ReadFile(seen)).get<std::map<int, int>>();
        const auto row = Supply().GetSupplyInfo(point.position);
        if (point.packPaid) {
            for (const RewardInfo& reward : UnlimitSupplyController::GetRewardInfoByCfg(*row)) {
                expected[reward.id] += reward.count;
            }
        }
        if (point.boxPaid) {
            for (const RewardInfo& reward : Supply().BoxRewards()) expected[reward.id] += reward.count;
        }
        for (const auto& [item, count] : expected) EXPECT_EQ(Held(item), count) << "item " << item;
        EXPECT_EQ(Record().curSupplyId, point.positionAfter);
        EXPECT_EQ(Record().curScore, point.scoreAfter);
        EXPECT_EQ(Record().level, point.positionAfter - point.position);
        EXPECT_EQ(ShopController::instance().Data().orderList.ValueOr(12001, 0), point.position == 4 && point.packPaid);
    });
}

using Moment = KillPoint::Moment;

const KillPoint kPoints[] = {
    {"WhileTheAdvertShows", 2, 0, Moment::Advert, 2, 0, false, false},
    {"WhileTheStoreAsks", 4, 0, Moment::Store, 4, 0, false, false},
    {"OnTheRewardPage", 1, 0, Moment::RewardPage, 2, 5, true, false},
    {"OnTheBoughtRewardPage", 4, 0, Moment::RewardPage, 5, 5, true, false},
    {"WhileTheCardsMove", 1, 0, Moment::CardsMoving, 2, 5, true, false},
    {"WhileTheBoxLifts", 1, 45, Moment::BoxLifting, 2, 50, true, false},
    {"OnTheBoxsRewardPage", 1, 45, Moment::BoxRewardPage, 2, 0, true, true},
};

INSTANTIATE_TEST_SUITE_P(Supply, SupplyClaimKill, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<KillPoint>& info) { return info.param.name; });

/// A pack on offer, free, for an advert or bought, and the frames after its grant at which the game is killed; 0 is
/// within the grant's frame, before it is saved.
class SupplyGrantKill : public SupplyChainTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    static int Position() { return std::get<0>(GetParam()); }
    static int Frames() { return std::get<1>(GetParam()); }
    /// How many are held of each item of the pack, and with `paid`, what it adds to them.
    static std::map<int, int> Holdings(std::map<int, int> held = {}, bool paid = false) {
        for (const RewardInfo& reward :
             UnlimitSupplyController::GetRewardInfoByCfg(*Supply().GetSupplyInfo(Position()))) {
            if (!paid) held[reward.id] = Held(reward.id);
            if (paid) held[reward.id] += reward.count;
        }
        return held;
    }
};

// However soon after its grant the game is killed, the pack is paid and the chain moved on by one, or neither.
TEST_P(SupplyGrantKill, PaysAndAdvancesTogether) {
    const std::filesystem::path seen = Scratch() / "before.json";
    GiveSupply({{"curSupplyId", Position()}});
    Session([&] {
        StartAtHome();
        WriteFile(seen, WriteJson(Json(Holdings())));
        OpenByTap();
        KillWhen([] { return Record().curSupplyId != Position(); }, Frames());
        TakeByTap();
        Wait(3);
        ADD_FAILURE() << "the pack was not granted";
    });
    Session([&] {
        StartAtHome();
        const auto before = ParseJson(ReadFile(seen)).get<std::map<int, int>>();
        const bool taken = Frames() > 0;
        EXPECT_EQ(Record().curSupplyId, Position() + (taken ? 1 : 0));
        EXPECT_EQ(Record().level, taken ? 1 : 0);
        EXPECT_EQ(Holdings(), taken ? Holdings(before, true) : before);
        const int bought = ShopController::instance().Data().orderList.ValueOr(12001, 0);
        EXPECT_EQ(bought, Position() == 4 && taken);
    });
}

INSTANTIATE_TEST_SUITE_P(Supply, SupplyGrantKill, testing::Combine(testing::Values(1, 2, 4), testing::Range(0, 4)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return fmt::format("Pack{}After{}Frames", std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

}  // namespace
