#pragma once

#include "ui/pages/UIBase.h"

/// The game's own privacy policy: what it keeps on the device and what it sends, in the player's language.
class UIPrivacyPage : public UIBase {
public:
    void InitEvent() override;
};
