#pragma once

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"

/// The bubble on the home page that floats over the next step of the shown house and tells the nuts still missing
/// for it.
class BuildBProcess : public Component {
public:
    /// Hidden while the shown house cannot be built on.
    void UpdateBuildBProcess();

private:
    Ref<Label> ptext;
};
