#include "support/Gallery.h"

namespace {

// Each page over the one beneath it, as a player opens them from the settings.
TEST_P(Gallery, TheSettingsPages) {
    GiveRecord("PlayerSaveData", {{"uid", "4821"}, {"openSound", false}, {"openRorate", false}});
    Start();
    const auto show = [&](const char* page) {
        Pages().PushView(page);
        Do(std::string("until ") + page);
        driver->Wait(0.8);
        Shoot(page);
    };
    show("UISettingPage");
    show("UILanguagePage");
    Pages().CloseView("UILanguagePage");
    show("UIReviewPage");
    Tap("UIReviewPage/Panel/Image/Star2");
    Shoot("UIReviewPage2");
    Pages().CloseView("UIReviewPage");
    show("UIEditProfilePage");
    Tap("UIEditProfilePage/Profile/editName");
    Do("type 小明");
    driver->Wait(0.2);
    Shoot("UIEditProfilePage2");
    Pages().CloseView("UIEditProfilePage");
    Pages().CloseView("UISettingPage");
    show("UIIOSSettingPage");
    Pages().CloseView("UIIOSSettingPage");
    show("UIByteLeftBarPage");
}

}  // namespace
