#pragma once

#include "foundation/core/Singleton.h"

/// The turntable's progress: won levels count towards a free spin.
class TurntableController : public Singleton<TurntableController> {
public:
    void Init();
    /// A full bar, at each multiple of it, opens the wheel by itself on the home page.
    void AddCurrentProgress(int n);
    bool IsFree() const;
};
