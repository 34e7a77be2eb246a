#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "ingame/tutorial/GuideType.h"

/// Queues the steps of level 1 whenever it loads, and shows them one after another.
class GuideLevelTrigger : public Component {
public:
    std::deque<GuideType> guideQueue;

    /// Stands on a node of its own that lasts the whole run.
    static void Place();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelLoaded();
    void CheckGuide();
};
