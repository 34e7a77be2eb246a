#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"

/// On the canvas that holds the pages. It switches their input off and on; blocks are not counted.
class UIRoot : public Component {
public:
    Ref<Canvas> MainCanvas() const { return node->Get<Canvas>(); }
    Ref<Camera> UICamera() const { return MainCanvas()->worldCamera; }

    /// No touch reaches a page until the unblock.
    void OnRequestScreenBlock();
    void OnRequestScreenUnblock();

protected:
    void OnStart() override;

private:
    void RegsiterPubSub();

    Ref<EventSystem> eventSystem;
};
