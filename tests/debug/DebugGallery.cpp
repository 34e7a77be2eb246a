#include "debug/LogViewer.h"
#include "engine/core/Log.h"
#include "support/Gallery.h"

namespace {

// Over a level, as a tester sees the panel: shut, open, with the remote settings, and with the log.
TEST_P(Gallery, TheDebugPanel) {
    GiveRecord("PlayerSaveData", {{"level", 4}});
    StartWithService({{"GM", 1}});
    Do("until UIGamePage");
    Wait(4);
    Shoot("UIGMPageShut");
    Tap("UIGMPage/Btn_Open");
    Wait(0.5);
    Shoot("UIGMPage");
    for (int drag = 0; drag < 3; ++drag) {
        Do("drag 375 300 375 700");
        Wait(0.6);
    }
    Shoot("UIGMPageScrolled");
    Tap("UIGMPage/MaskBg/Panel/Commands/Scroll View/Viewport/layoutBox/查看请求的BMS数据");
    Wait(0.5);
    Shoot("UIGMPageRemote");
    Tap("UIGMPage/MaskBg/BMSPanel/BMSBtn_Close");
    Tap("UIGMPage/MaskBg/Btn_Close");
    LogViewer::Toggle();
    Log::Warning("A warning line, to show how the log looks");
    Wait(0.5);
    Shoot("UIGMPageLog");
}

}  // namespace
