#pragma once

#include "foundation/inventory/ItemController.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/loading/LevelStage.h"
#include "support/GameTest.h"

/// The game on a level of the player's save, played by the driver's taps, once the level's intro is over.
class InGameTest : public GameTest {
protected:
    /// `record` holds further members of the player's save, such as "itemDic".
    void Play(int level, Json record = Json::object()) {
        record["level"] = level;
        GiveRecord("PlayerSaveData", record);
        Start();
        Do("until UIGamePage");
        ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance && !LevelManager::instance->isPause; }, 10));
        driver->Wait(kIntroSeconds);
    }

    static LevelManager& Level() { return *LevelManager::instance; }
    static int Count(ItemId item) { return ItemController::instance().GetItemCount(item); }

    /// Pulls a screw that no box takes, so that it goes to the spare bar.
    void PullOneToTheBar() {
        const Json level = Do("level");
        for (const Json& screw : level["screws"]) {
            if (std::ranges::count(level["boxes"], screw["colour"]) == 0 && screw["free"] == true) {
                Do(fmt::format("pull {}", screw["id"].get<int>()));
                return;
            }
        }
        FAIL() << "no screw would go to the bar";
    }

    /// The text of the toast that shows, or nothing.
    std::string Toast() const {
        return Pages().IsShowView(UIConfig::UITipsPage) ? TextOf("UITipsPage/Panel/Text") : "";
    }

    /// The page's intro lasts a little over 3 s.
    static constexpr double kIntroSeconds = 3.3;
};
