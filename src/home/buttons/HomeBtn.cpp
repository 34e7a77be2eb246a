/*
 * Connects taps and language changes to the virtual handlers that subclasses override.
 */
#include "home/buttons/HomeBtn.h"

REGISTER_COMPONENT(HomeBtn);

void HomeBtn::Init() {
    if (button) button->SetClickCallback([this] { OnBtnClick(); });
    Bus().Register(EventId_Language_Update, this, [this] { OnLanguageChanged(); });
}
