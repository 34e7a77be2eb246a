#pragma once

#include "engine/scene/Fields.h"

/// Lies over a locked box slot and offers to unlock it.
class MatchLockItem : public Component {
public:
    Ref<Node> adObj, goldObj;
    FIELDS(adObj, goldObj)

    int lockId = -1;  ///< the box slot covered

    void Init(int id);
    void OnButtonClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
