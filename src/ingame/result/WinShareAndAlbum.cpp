// The win page's share and album questions, which no control of the page is wired to.
#include "events_pass/album/CollectScroller.h"
#include "ingame/result/UIGameWinPage3.h"
#include "platform/sdk/OrvaneSDK.h"

void UIGameWinPage3::OnShareBtnClick() { OrvaneSDK::instance().Share(); }

Vec3 UIGameWinPage3::GetLockItemPos() const { return CellPosition(node, LockId); }
