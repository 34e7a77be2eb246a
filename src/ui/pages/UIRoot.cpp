/*
 * Turns the screen block and unblock events into switching one event system off and on, so a
 * single unblock lifts however many blocks came before; without an "EventSystem" child both do
 * nothing.
 */
#include "ui/pages/UIRoot.h"

#include "foundation/events/PubSubManager.h"

REGISTER_COMPONENT(UIRoot);

void UIRoot::OnStart() {
    RegsiterPubSub();
    eventSystem = node->Get<EventSystem>("EventSystem");
}

// The subscriptions end with the root.
void UIRoot::RegsiterPubSub() {
    Bus().Register(EventId_ScreenBlock, this, [this] { OnRequestScreenBlock(); });
    Bus().Register(EventId_ScreenUnblock, this, [this] { OnRequestScreenUnblock(); });
}

void UIRoot::OnRequestScreenBlock() {
    if (eventSystem) eventSystem->SetEnabled(false);
}

void UIRoot::OnRequestScreenUnblock() {
    if (eventSystem) eventSystem->SetEnabled(true);
}
