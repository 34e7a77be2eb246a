#pragma once

#include <map>

#include "foundation/core/Checked.h"
#include "ui/pages/UIData.h"

/// The page registry.
class UIController {
public:
    void Init();
    /// The first row of an id stays.
    void Register(UIData data);
    Checked<UIData> GetUIData(int uiId);

private:
    std::map<int, UIData> uiMap;
};
