/*
 * Walks through the settings pages in a single session and takes a picture of each, with a second
 * one where a page changes in use. Each step begins where the last one ended, so a page has to be
 * closed before a button beneath it is tapped.
 */
#include "support/Gallery.h"

namespace {

// Each page over the one beneath it, opened from the home page as a player opens them.
TEST_P(Gallery, TheSettingsPages) {
    // Two switches are stored as off, so that one picture holds both looks.
    GiveRecord("PlayerSaveData", {{"level", 6}, {"uid", "4821"}, {"openSound", false}, {"openRorate", false}});
    Start();
    // The picture takes the page's name unless another is given; a second picture of the same page
    // needs its own name to stay apart from the first.
    const auto shoot = [&](const std::string& page, const std::string& name = "") {
        Do("until " + page);
        driver->Wait(0.8);
        Shoot(name.empty() ? page : name);
    };
    const std::string panel = "UISettingPage/Panel/";
    Do("until UIHomePage");
    Tap("UIHomePage/Top/SettingBtn");
    shoot("UISettingPage");
    Tap(panel + "Language");
    shoot("UILanguagePage");
    Tap("UILanguagePage/Panel/CloseBtn");
    Tap(panel + "Review");
    shoot("UIReviewPage");
    Tap("UIReviewPage/Panel/Image/Star2");
    shoot("UIReviewPage", "UIReviewPage2");
    Tap("UIReviewPage/Panel/CloseBtn");
    Tap(panel + "Profile/btn_edit");
    shoot("UIEditProfilePage");
    Tap("UIEditProfilePage/Profile/editName");
    Do("type 小明");
    shoot("UIEditProfilePage", "UIEditProfilePage2");
    Tap("UIEditProfilePage/Profile/btn_close");
    Tap(panel + "CloseBtn");

    // Nothing in the game opens these two yet.
    Pages().PushView("UIIOSSettingPage");
    shoot("UIIOSSettingPage");
    Tap("UIIOSSettingPage/Panel/Private");
    shoot("UIPrivacyPage");
    Do("drag 375 500 375 1100");
    shoot("UIPrivacyPage", "UIPrivacyPage2");
    Tap("UIPrivacyPage/Panel/OkBtn");
    Tap("UIIOSSettingPage/Panel/TipsBtn");
    shoot("HostSheet", "UIIOSSettingPage-Licence");
    Tap("HostSheet/Sheet/Panel/Buttons/Accept");
    // Closed first, so that the next page is not pictured on top of it.
    Pages().CloseView("UIIOSSettingPage");
    Pages().PushView("UIByteLeftBarPage");
    shoot("UIByteLeftBarPage");
}

}  // namespace
