// The opening picture of every level, side by side in build/gallery/levels.png, and what each must show at the start:
// screw heads large enough to tap, all of them between the props and the spare bar.
#include <fmt/format.h>

#include "engine/render/Bitmap.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/level/pieces/SpareObj.h"
#include "gameplay/level/rules/LevelManager.h"
#include "support/GameTest.h"
#include "ui/pages/UIManager.h"

namespace {

/// Screen units: the narrowest head a finger should aim at, the props' row, the room kept under the spare bar and
/// at the sides of the screen, 750 wide.
constexpr float kNarrowestHead = 40, kPropsTop = 250, kUnderSpareBar = 70, kSide = 30, kScreenWidth = 750;
/// World units, at a screw's scale 1.
constexpr float kHeadRadius = 0.45f;
constexpr int kColumns = 6;
constexpr double kIntroSeconds = 2.5;
constexpr int kMostStoryTaps = 4;

class GalleryOfLevels : public GameTest {};

void Paste(Bitmap& sheet, const Bitmap& picture, int index) {
    const int x0 = index % kColumns * picture.width, y0 = index / kColumns * picture.height;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) sheet.At(x0 + x, y0 + y) = picture.Clamped(x, y);
    }
}

TEST_F(GalleryOfLevels, EveryLevelOpensWithItsScrewsInReach) {
    // The puzzle's story, which the first level with a puzzle block opens, has been read.
    GiveRecord("PuzzleData", {{"isFirst", false}});
    Start();
    const size_t levels = ConfigData::game_level->GetAll().size();
    Bitmap sheet;
    for (size_t id = 1; id <= levels; ++id) {
        SCOPED_TRACE(fmt::format("level {}", id));
        // As the game starts a level, so that its page shows its number too.
        Saved<PlayerSaveData>().level = static_cast<int>(id);
        Bus().Publish(EventId_Game_LevelStart);
        ASSERT_TRUE(driver->WaitUntil(
            [&] { return LevelManager::levelCfg && LevelManager::levelCfg->id == static_cast<int>(id); }, 10));
        driver->Wait(1);
        // The level's name shows over the model for a moment as it opens, and a level that brings in a special screw
        // explains it first: a player reads it and goes on.
        driver->Wait(kIntroSeconds);
        for (int page = 0; page < kMostStoryTaps && Pages().IsShowView(UIConfig::UIScrewGuidePage); ++page) {
            for (const char* button : {"FrozenScrew/FrozenScrewBtn", "SwitchScrew/SwitchScrewBtn"}) {
                driver->Execute(fmt::format("tap UIScrewGuidePage/Panel/{}", button));
            }
            driver->Wait(1);
        }
        LevelManager& level = *LevelManager::instance;
        const float barY = level.mainCamera->WorldToScreen(level.spareObj->node->Position()).y;
        for (const Ref<NailObj>& nail : LevelStage::AllNails()) {
            const Vec3 head = nail->meshRenderer->node->Position();
            const float radius = kHeadRadius * nail->node->WorldScale().x;
            const Vec2 at = Vec2(level.mainCamera->WorldToScreen(head));
            const float width = 2 * glm::distance(at, Vec2(level.mainCamera->WorldToScreen(head + Vec3(radius, 0, 0))));
            EXPECT_GE(width, kNarrowestHead) << nail->node->Path();
            EXPECT_GT(at.y, kPropsTop) << nail->node->Path();
            EXPECT_TRUE(at.x > kSide && at.x < kScreenWidth - kSide) << nail->node->Path() << " at " << at.x;
            EXPECT_LT(at.y, barY - kUnderSpareBar) << nail->node->Path();
        }
        const Bitmap picture = driver->Screen().Capture().Halved().Halved();
        if (sheet.width == 0) {
            const int rows = static_cast<int>((levels + kColumns - 1) / kColumns);
            sheet = Bitmap(picture.width * kColumns, picture.height * rows, glm::u8vec4(255));
        }
        Paste(sheet, picture, static_cast<int>(id - 1));
    }
    std::filesystem::create_directories(BuildFolder() / "gallery");
    sheet.Save(BuildFolder() / "gallery" / "levels.png");
}

}  // namespace
