#include "foundation/assets/ResLoader.h"
#include "foundation/language/LanguageManager.h"
#include "support/Gallery.h"
#include "ui/popup/UIPopupPage.h"

namespace {

TEST_P(Gallery, ThePopupContainer) {
    Start();
    // No page of the game uses the container yet, so it has no row of its own.
    constexpr int kPopup = 9000;
    Pages().UIController.Register({kPopup, "UIPopupPage", ResLoader::TemplateKey("UI/UIPopupPage"), PopupType::MinToMax,
                                   LayerType::Panel, false, true});
    const auto show = [&](const std::string& item, int title, int text) {
        Pages().PushView(kPopup, PopupData{Localised(title), ResLoader::TemplateKey("UI/Popup/" + item),
                                           text ? Localised(text) : "", item});
        Frames(3);
        driver->Screen().DrawAndFinish();
        Wait(1);
        Shoot(item);
    };
    show("PopupTips", 20106, 23001);
    show("PopupSetting", 23000, 0);
}

}  // namespace
