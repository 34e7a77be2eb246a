#pragma once

#include <string>

#include "foundation/events/PubSubManager.h"

/// How a page comes and goes.
enum class PopupType { None, MinToMax, MaxToMin, LeftToRight, RightToLeft, TopToBottom, BottomToTop };

/// Drawn in this order. The Sole layer holds one page at a time.
enum class LayerType { Scene, Sole, Panel, Loading };

/// One row of the page registry.
struct UIData {
    int ID = 0;
    std::string ClassName, TemplatePath;
    ::PopupType PopupType = ::PopupType::None;
    ::LayerType LayerType = ::LayerType::Scene;
    bool IsDestroy = false;   ///< the page is destroyed when it closes
    bool IsDarkRect = false;  ///< the layer's overlay dims what lies beneath it
    bool needWaitAni = true;  ///< it takes part in the slide of a sole page that is replaced
    Payload Data;             ///< of the latest open
};

/// The base of the pages' data records. Each page decides when to call the actions.
struct UIVo {
    Action OnAccept, OnClosed;
    Payload param;

    void Clear() { *this = {}; }
};
