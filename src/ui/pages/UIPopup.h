#pragma once

#include "ui/pages/UIBase.h"

/// The tweens with which pages come and go. `complete` runs at the end, or at once for None.
class UIPopup {
public:
    /// Moves the page's child "Panel" when it has one, and else the page.
    static void AddPopup(const Ref<UIBase>& ui, PopupType type, const Action& complete);
    static void AddPopup(const Ref<UIBase>& ui, const Action& complete) {
        AddPopup(ui, ui->UiData->PopupType, complete);
    }

    static void RemovePopup(const Ref<UIBase>& ui, PopupType type, const Action& complete);
    /// An older variant by the page's own type, whose slides come back in instead of leaving.
    static void RemovePopup(const Ref<UIBase>& ui, const Action& complete);
};
