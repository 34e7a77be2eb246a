#pragma once

#include "foundation/core/Singleton.h"

/// The daily sign-in. Its record is kept with all the others; the game offers no sign-in yet.
class DailyController : public Singleton<DailyController> {
public:
    void Init() {}
    bool isSigined() const;
};
