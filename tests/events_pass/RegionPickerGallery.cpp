/*
 * Opens the region picker with region 2 chosen, waits 0.6 seconds and captures it.
 */
#include "support/Gallery.h"

namespace {

TEST_P(Gallery, TheRegionPicker) {
    GiveRecord("PlayerSaveData", {{"areaId", 2}});
    Start();
    Pages().PushView(UIConfig::UIHomeChangeAreaPage);
    Do("until UIHomeChangeAreaPage");
    driver->Wait(0.6);
    Shoot("UIHomeChangeAreaPage");
}

}  // namespace
