#pragma once

#include "foundation/core/Singleton.h"

/// The shop's state as other features ask for it.
class ShopController : public Singleton<ShopController> {
public:
    void init();
    /// The player owns a pack that takes the advertisements away.
    bool IsNotAD() const;
};
