#include "ui/pages/UIRoot.h"

#include "foundation/events/PubSubManager.h"

REGISTER_COMPONENT(UIRoot);

void UIRoot::OnStart() {
    eventSystem = node->Get<EventSystem>("EventSystem");
    if (!eventSystem) return;
    Bus().Register(EventId_ScreenBlock, this, [this] { eventSystem->SetEnabled(false); });
    Bus().Register(EventId_ScreenUnblock, this, [this] { eventSystem->SetEnabled(true); });
}
