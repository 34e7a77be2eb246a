/*
 * Shows one of the frame's looks by index. While enabled it listens for a pass purchase; one made
 * while it was disabled is caught by the refresh in OnEnable.
 */
#include "events_pass/skins/SkinFrameItem.h"

#include "events_pass/pass/PassController.h"

REGISTER_COMPONENT(SkinFrameItem);

namespace {

constexpr int kPlainLook = 0, kBasicPassLook = 1, kPremiumPassLook = 2;

}  // namespace

void SkinFrameItem::OnEnable() {
    PassController::instance().OnBuyPass.Add(this, [this] { Refresh(); });
    Refresh();
}

void SkinFrameItem::OnDisable() { PassController::instance().OnBuyPass.Remove(this); }

void SkinFrameItem::Refresh() {
    if (!isOwn) return;
    const PassController& pass = PassController::instance();
    // The premium pass is asked first, so it wins if both tests hold.
    if (pass.IsByPassHeightAndActivatePass()) return SetFrame(kPremiumPassLook);
    SetFrame(pass.IsByPassAndActivatePass() ? kBasicPassLook : kPlainLook);
}

void SkinFrameItem::SetFrame(int index) {
    if (bgTrans.empty()) return;
    // With two looks, index 2 shows look 1. The clamp needs at least one look, hence the return
    // above.
    const int shown = std::clamp(index, 0, static_cast<int>(bgTrans.size()) - 1);
    for (size_t i = 0; i < bgTrans.size(); ++i) {
        if (bgTrans[i]) bgTrans[i]->SetActive(static_cast<int>(i) == shown);
    }
}
