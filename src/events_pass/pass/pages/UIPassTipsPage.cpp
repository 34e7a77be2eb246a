#include "events_pass/pass/pages/UIPassTipsPage.h"

#include "events_pass/pass/PassController.h"

REGISTER_COMPONENT(UIPassTipsPage);

void UIPassTipsPage::UpdateTranform() {
    const std::string panel = fmt::format("Panel{}", PassController::instance().PassTheme());
    for (const Ref<Node>& each : node->Children()) {
        if (each->name.starts_with("Panel")) each->SetActive(each->name == panel);
    }
    for (const char* part : {"Title", "Item1", "Arraw1", "Item2", "Arraw2", "Item3", "Item4"}) {
        scaleTrans.push_back(Child(fmt::format("{}/{}", panel, part)));
    }
    scaleTrans.push_back(Child("ContinueBtn/Text (Label)"));
}
