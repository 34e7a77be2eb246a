/*
 * Either answer closes the page and then runs its action from the page's data, if one is set; the
 * close button counts as backing out.
 */
#include "events_collect/puzzle/UIPuzzleTips.h"

REGISTER_COMPONENT(UIPuzzleTips);

void UIPuzzleTips::InitEvent() {
    OnClick("Panel/ConfirmBtn", [this] { OnclickCFBtn(); });
    OnClick("Panel/BackBtn", [this] { OnclickBBtn(); });
    OnClick("Panel/CloseBtn", [this] { OnclickBBtn(); });
}

void UIPuzzleTips::InitView() { data = Data().Or(UIPuzzleTipsData{}); }

void UIPuzzleTips::OnclickCFBtn() {
    Close();
    if (data.CAction) Guarded(data.CAction);
}

void UIPuzzleTips::OnclickBBtn() {
    Close();
    if (data.BAction) Guarded(data.BAction);
}
