/*
 * Shows the panel of the current theme and gathers its parts in scaleTrans; shownTheme records
 * whose parts they are, so InitView asks for new ones only after a change of theme.
 */
#include "events_pass/pass/pages/UIPassTipsPage.h"

#include "events_pass/pass/PassController.h"

REGISTER_COMPONENT(UIPassTipsPage);

// Each open shows the panel of the theme that is current then.
void UIPassTipsPage::InitView() {
    if (PassController::instance().PassTheme() != shownTheme) RefreshParts();
    UIAnimPage_1::InitView();
}

void UIPassTipsPage::UpdateTranform() {
    shownTheme = PassController::instance().PassTheme();
    const std::string panel = fmt::format("Panel{}", shownTheme);
    for (const Ref<Node>& each : node->Children()) {
        // Children whose names do not start with "Panel" keep their state.
        if (each->name.starts_with("Panel")) each->SetActive(each->name == panel);
    }
    for (const char* part : {"Title", "Item1", "Arraw1", "Item2", "Arraw2", "Item3", "Item4"}) {
        scaleTrans.push_back(Child(fmt::format("{}/{}", panel, part)));
    }
    scaleTrans.push_back(Child("ContinueBtn/Text (Label)"));
}
