#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/level/rules/LevelManager.h"
#include "support/GameTest.h"

namespace {

/// Six colours of plain screws, a few of them blocked at the start, its boxes chosen by the weighting.
constexpr int kBus = 12;

/// The boxes of a level loaded straight through the level manager: which colour comes next, where screws that wait
/// go, and where the slots stand.
class LevelBoxes : public GameTest {
protected:
    LevelManager& Load(int level) {
        Start();
        GlobalConfig::DefaultSpareSlotNum = 7;
        Do("level " + std::to_string(level));
        return *LevelManager::instance;
    }
    static std::vector<Ref<NailObj>> OnModel(MatchColorType colour) {
        std::vector<Ref<NailObj>> found;
        for (const Ref<NailObj>& nail : LevelStage::AllNails()) {
            if (nail && nail->State() == NailObjState::None && nail->ColorType == colour) found.push_back(nail);
        }
        return found;
    }
    void Place(const Ref<NailObj>& nail, bool forced = false) {
        LevelManager::instance->SelectNail(nail, forced, false);
        driver->WaitUntil([] { return !LevelManager::IsNailMoving(); }, 5);
    }
    /// Fills the box in a slot from the model.
    void Fill(int slot) {
        const Ref<MatchObj> box = LevelManager::instance->matchObjs.at(static_cast<size_t>(slot));
        for (const Ref<NailObj>& nail : OnModel(box->ColorType())) {
            if (box->IsFull()) break;
            Place(nail);
        }
        ASSERT_TRUE(box->IsFull());
    }
};

/// The colours of a case, named by their part in it: A and B have boxes on show; Y, X and Z have none, in the order
/// in which the weighting walks them. `FirstShown` is whichever of A and B it meets first.
enum class Part { A, B, X, Y, Z, FirstShown };

struct WeighCase {
    std::string name;
    std::vector<int> weights;  ///< base, reachable, blocked, bonus
    std::vector<Part> toCome;  ///< the boxes still to come
    Part picked;
    bool yBlocked = false;  ///< Y's second screw is one that something blocks
};

// Once every case's screws are where it needs them, the weighting picks the next box's colour. Y keeps two screws on
// the model, Z none; X has none on the model but two in the hidden place and one in the bar, which make three.
TEST_F(LevelBoxes, TheWeightingScoresEachColourWithoutABoxOnShow) {
    LevelManager& level = Load(kBus);
    std::map<Part, MatchColorType> colour{{Part::A, level.matchObjs[0]->ColorType()},
                                          {Part::B, level.matchObjs[1]->ColorType()}};
    // The colours of this level without a box; any others that the map holds have nothing on the model.
    std::vector<MatchColorType> unshown;
    for (const auto& [each, nails] : level.colorNailDid.NailObjDic) {
        if (each == colour[Part::A] || each == colour[Part::B]) {
            if (!colour.contains(Part::FirstShown)) colour[Part::FirstShown] = each;
        } else if (!nails.empty()) {
            unshown.push_back(each);
        }
    }
    ASSERT_GE(unshown.size(), 3u);
    colour[Part::Y] = unshown[0];
    colour[Part::X] = unshown[1];
    colour[Part::Z] = unshown[2];

    const std::vector<Ref<NailObj>> ys = OnModel(colour[Part::Y]);
    const auto lay = [&](const Ref<NailObj>& second) {
        for (MatchColorType each : unshown) level.colorNailDid.GetNailObjsByColor(each).clear();
        level.colorNailDid.GetNailObjsByColor(colour[Part::Y]) = {ys[0], second};
    };
    const auto pick = [&](const WeighCase& each) {
        LevelManager::levelCfg->box_weights = each.weights;
        level.matchColorTypeList.clear();
        for (Part part : each.toCome) level.matchColorTypeList.push_back(colour[part]);
        return level.MatchColorByWeighCfg(true);
    };

    // With the bar and the hidden place empty, a colour with nothing on the model is not scored at all.
    lay(ys[1]);
    EXPECT_EQ(pick({"", {10, -1, -1, 0}, {Part::X, Part::Y, Part::Z}, Part::Y}), colour[Part::Y]);

    const std::vector<Ref<NailObj>> xs = OnModel(colour[Part::X]);
    Place(xs[0]);
    Place(xs[1], true);
    Place(xs[2], true);
    ASSERT_EQ(level.spareObj->Num(), 1);
    ASSERT_EQ(level.hidePlaceNailObjs.size(), 2u);

    const std::vector<Ref<NailObj>> all = LevelStage::AllNails();
    const auto blocked = std::ranges::find_if(all, [](const Ref<NailObj>& nail) {
        return nail && nail->State() == NailObjState::None && nail->RaySphere(false);
    });
    ASSERT_NE(blocked, all.end()) << "something on the model blocks a screw";
    const std::vector<Part> all5{Part::A, Part::B, Part::X, Part::Y, Part::Z};
    const WeighCase cases[] = {
        {"three waiting make the bonus: base + 3 reachable + bonus", {10, 10, 10, 10}, all5, Part::X},
        {"the bonus goes only to three or more", {10, 10, 10, -25}, all5, Part::Y},
        {"of equal scores the first wins", {0, 5, 5, -5}, all5, Part::Y},
        {"a box on show scores nothing, which beats any less", {-10, 0, 0, 0}, all5, Part::FirstShown},
        {"a pick with no box to come gives the first to come", {10, 10, 10, 10}, {Part::Z, Part::Y}, Part::Z},
        {"a blocked screw weighs as blocked", {0, 1, 100, 0}, all5, Part::Y, true},
        {"and may weigh against its colour", {0, 1, -100, 0}, all5, Part::X, true},
    };
    for (const WeighCase& each : cases) {
        SCOPED_TRACE(each.name);
        lay(each.yBlocked ? *blocked : ys[1]);
        EXPECT_EQ(pick(each), colour[each.picked]);
    }

    // Each step of a score is written to the log, with the total so far.
    std::string written;
    Log::Listen(self.WhileAlive([&](Log::Severity, const std::string& line) { written += line; }));
    lay(*blocked);
    pick({"", {10, 10, -5, 10}, all5, Part::X});
    const std::string x = EnumName(colour[Part::X]), y = EnumName(colour[Part::Y]);
    EXPECT_THAT(written, testing::HasSubstr(fmt::format("颜色 {0}: 基础权重 10\n"
                                                        "颜色 {0}: 隐藏栏中的权重 10，当前总权重 20\n"
                                                        "颜色 {0}: 隐藏栏中的权重 10，当前总权重 30\n"
                                                        "颜色 {0}: 备选栏中的权重 10，当前总权重 40\n"
                                                        "颜色 {0}: 大于3可消除权重 10，当前总权重 50\n"
                                                        "最终计算,颜色 {0} 的权重为 50\n",
                                                        x)));
    EXPECT_THAT(written, testing::HasSubstr(fmt::format("颜色 {}: 不可以点击的权重 -5，当前总权重", y)));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr(fmt::format("颜色 {}: 基础权重", EnumName(colour[Part::A])))))
        << "a colour with a box on show scores no steps";
}

// Screws forced into the hidden place wait there for a box of their colour, and come back once the bar has been
// served.
TEST_F(LevelBoxes, ScrewsInTheHiddenPlaceGoIntoTheNextBoxOfTheirColour) {
    LevelManager& level = Load(kBus);
    // The next box is of a colour that has none on show.
    LevelManager::levelCfg->isUseweight = 0;
    std::vector<MatchColorType>& toCome = level.matchColorTypeList;
    const auto unshown = std::ranges::find_if(toCome, [&](MatchColorType each) {
        return std::ranges::none_of(level.matchObjs, [&](const auto& box) { return box && box->ColorType() == each; });
    });
    ASSERT_NE(unshown, toCome.end());
    const MatchColorType waiting = *unshown;
    toCome.erase(unshown);
    toCome.insert(toCome.begin(), waiting);
    const std::vector<Ref<NailObj>> screws = OnModel(waiting);
    Place(screws[0]);
    Place(screws[1], true);
    Place(screws[2], true);
    ASSERT_EQ(level.spareObj->Num(), 1);
    ASSERT_EQ(level.hidePlaceNailObjs.size(), 2u);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(screws[i]->State(), NailObjState::InHide);

    Fill(0);
    ASSERT_TRUE(driver->WaitUntil([&] { return level.matchObjs[0] && level.matchObjs[0]->ColorType() == waiting; }, 3));
    ASSERT_TRUE(driver->WaitUntil([&] { return level.hidePlaceNailObjs.empty(); }, 5));
    EXPECT_EQ(level.spareObj->Num(), 0);
    for (const Ref<NailObj>& screw : std::vector(screws.begin(), screws.begin() + 3)) {
        EXPECT_TRUE(!screw || screw->State() == NailObjState::InMatch);
    }
}

// When the last box leaves a slot and none is left to come, the boxes and locks that remain close up about the middle.
TEST_F(LevelBoxes, TheSlotsThatRemainCloseUpAboutTheMiddleOnceNoBoxIsLeftToCome) {
    LevelManager& level = Load(1);
    std::map<int, float> overlays;
    Bus().Register(EventId_ResetUIMatchObjPos, &self, [&](const Payload& payload) {
        const auto& entry = payload.As<std::vector<Payload>>();
        overlays[entry.at(0).As<int>()] = entry.at(1).As<Vec3>().x;
    });
    const float x0 = level.MatchObjsPos[0].x, x3 = level.MatchObjsPos[3].x;
    const float step = (x3 - x0) / 3, middle = (x0 + x3) / 2;
    ASSERT_EQ(level.matchColorTypeList.size(), 1u) << "three boxes, two on show";

    Fill(0);
    ASSERT_TRUE(driver->WaitUntil([&] { return level.matchObjs[0] && level.matchColorTypeList.empty(); }, 3));
    driver->Wait(1);
    EXPECT_TRUE(overlays.empty()) << "four slots in use stay where they are";
    Fill(0);
    driver->Wait(1.5);
    EXPECT_FALSE(level.matchObjs[0]);
    EXPECT_NEAR(level.matchObjPoints[1]->Position().x, middle - step, 0.01f);
    EXPECT_NEAR(overlays.at(2), middle, 0.01f);
    EXPECT_NEAR(overlays.at(3), middle + step, 0.01f);
}

}  // namespace
