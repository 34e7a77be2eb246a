// Pictures through the level's moves that a player watches most: a screw's flight into a box, the box closing and
// rising, a plate falling off its last screw, and the break prop smashing one. Each series lands in
// build/gallery/motion/, one frame a picture.
#include <fmt/format.h>

#include "drive/LevelSight.h"
#include "engine/render/Bitmap.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/level/physics/ItemObj.h"
#include "support/GameTest.h"

namespace {

/// Seconds between pictures, and how many: a flight takes 0.5 s, a closing box 0.95 s after it.
constexpr double kStep = 0.1;
constexpr int kFlightAndBox = 16, kFall = 12, kSmash = 12;

class GalleryOfMotion : public GameTest {
protected:
    /// Taps the screw where it shows, turning the model first if need be, and takes a picture every step from then.
    void TapAndShoot(const Ref<NailObj>& nail, const std::string& series, int pictures) {
        std::optional<Vec2> at;
        for (int turn = 0; !(at = LevelSight::WhereToTap(nail)); ++turn) {
            ASSERT_LT(turn, LevelSight::TurnsInALook()) << "the screw shows from nowhere";
            LevelSight::Turn(*driver, turn);
        }
        driver->Click(*at);
        const std::filesystem::path folder = BuildFolder() / "gallery" / "motion";
        std::filesystem::create_directories(folder);
        for (int picture = 0; picture < pictures; ++picture) {
            driver->Screen().Capture().Halved().Save(folder / fmt::format("{}-{:02}.png", series, picture));
            driver->Wait(kStep);
        }
    }
    void Pull(const Ref<NailObj>& nail) {
        const std::vector<Ref<NailObj>> nails = LevelStage::AllNails();
        Do(fmt::format("pull {}", std::ranges::find(nails, nail) - nails.begin() + 1));
    }
};

TEST_F(GalleryOfMotion, AScrewFliesItsBoxClosesAndAPlateFalls) {
    Start();
    Do("level 2");
    driver->Wait(3.5);
    LevelManager& level = *LevelManager::instance;

    // The first box's colour: two screws in, and the third filmed from the tap to the box's leaving.
    const MatchColorType colour = level.matchObjs[0]->ColorType();
    std::vector<Ref<NailObj>> ofColour;
    for (const Ref<NailObj>& nail : LevelStage::AllNails()) {
        if (nail->ColorType == colour && nail->State() == NailObjState::None) ofColour.push_back(nail);
    }
    ASSERT_GE(ofColour.size(), 3u);
    Pull(ofColour[0]);
    Pull(ofColour[1]);
    TapAndShoot(ofColour[2], "flight", kFlightAndBox);
    EXPECT_EQ(LevelGlobal::CurrentMatchObjNum, 1) << "the box closed";

    // A plate held by one free screw drops as soon as the screw leaves it.
    driver->WaitUntil([&] { return level.IsAtRest(); }, 5);
    const auto held = std::ranges::find_if(level.itemObjs, [](const Ref<ItemObj>& item) {
        return item->nailObjList.size() == 1 && item->nailObjList[0]->CanSelect() &&
               !item->nailObjList[0]->RaySphere(false);
    });
    ASSERT_NE(held, level.itemObjs.end());
    const Ref<ItemObj> plate = *held;
    TapAndShoot(plate->nailObjList[0], "fall", kFall);
    EXPECT_EQ(plate->State(), ItemObjState::Break);
}

TEST_F(GalleryOfMotion, TheBreakPropSmashesAPlate) {
    Start();
    Do("level 2");
    driver->Wait(3.5);
    LevelManager& level = *LevelManager::instance;
    const Ref<ItemObj> plate = level.itemObjs.front();
    level.UsePropBreakItem();
    TapAndShoot(plate->nailObjList[0], "smash", kSmash);
    EXPECT_EQ(plate->State(), ItemObjState::Break);
}

}  // namespace
