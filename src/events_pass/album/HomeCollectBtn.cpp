/*
 * Opens the album with default page data, so no picture is held locked.
 */
#include "events_pass/album/HomeCollectBtn.h"

#include "events_pass/album/CollectTypes.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeCollectBtn);

void HomeCollectBtn::OnBtnClick() { Pages().PushView(UIConfig::UICollectPage, UICollectPageVo{}); }
