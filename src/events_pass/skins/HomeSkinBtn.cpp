/*
 * Opens the avatar page when its home page button is tapped.
 */
#include "events_pass/skins/HomeSkinBtn.h"

#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeSkinBtn);

void HomeSkinBtn::OnBtnClick() { Pages().PushView(UIConfig::UISkinPage); }
