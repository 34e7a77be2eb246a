/*
 * Drives the region picker by taps and checks what it shows, when it closes and what it saves.
 * Both tests push the page and wait for it before looking up rows by their path, which Row builds
 * from a region's id.
 */
#include "engine/storage/Prefs.h"
#include "events_pass/ranking/RankingController.h"
#include "events_pass/ranking/UIHomeChangeAreaPage.h"
#include "foundation/language/LanguageManager.h"
#include "support/GameTest.h"

namespace {

using RegionPicker = GameTest;

constexpr const char* kRows = "UIHomeChangeAreaPage/Panel/Scroll View/Viewport/Content/";

/// The rows follow the regions' ids, which count from 1.
std::string Row(int region) {
    // The first clone has a plain name and later ones carry their position, so region 3 is found
    // at "Item(Clone)#3".
    return region == 1 ? fmt::format("{}Item(Clone)", kRows) : fmt::format("{}Item(Clone)#{}", kRows, region);
}

TEST_F(RegionPicker, TheChosenRowStaysOpenAnotherIsSavedAndClosesThePage) {
    GiveRecord("PlayerSaveData", {{"areaId", 3}});
    Start();
    Pages().PushView(UIConfig::UIHomeChangeAreaPage);
    Do("until UIHomeChangeAreaPage");
    EXPECT_NO_THROW(FindShown(Row(3) + "/On"));
    EXPECT_THROW(FindShown(Row(2) + "/On"), std::exception);

    // Tapping the chosen row comes first, while region 3 is still the choice; the tap on region 2
    // then closes the page.
    Tap(Row(3));
    driver->Wait(0.3);
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIHomeChangeAreaPage)) << "the chosen region changes nothing";

    Tap(Row(2));
    driver->Wait(0.3);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIHomeChangeAreaPage));
    EXPECT_EQ(RankingController::instance().GetOwnerAreaId(), 2);
    // Reads the stored text, so the choice must have been written out and not just changed in
    // memory.
    EXPECT_EQ(Json::parse(Prefs::GetString("PlayerSaveData0"))["areaId"], 2);
}

// The page is destroyed on closing, so the next open lists the names in the language chosen meanwhile.
TEST_F(RegionPicker, AReopenedPickerSpeaksTheNewLanguage) {
    Start();
    LanguageManager::instance->SetLanguageId(2);
    Pages().PushView(UIConfig::UIHomeChangeAreaPage);
    Do("until UIHomeChangeAreaPage");
    EXPECT_EQ(TextOf(Row(1) + "/Off/Name"), "United States");
    Pages().GetUI(UIConfig::UIHomeChangeAreaPage)->Close();
    driver->Wait(0.2);
    LanguageManager::instance->SetLanguageId(0);
    Pages().PushView(UIConfig::UIHomeChangeAreaPage);
    Do("until UIHomeChangeAreaPage");
    EXPECT_EQ(TextOf(Row(1) + "/Off/Name"), "美国");
}

}  // namespace
