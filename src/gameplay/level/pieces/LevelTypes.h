#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "foundation/settings/LevelGlobal.h"

class NailObj;

enum class NailType { Normal, Ice, Switch };
/// Where a screw is: on the model, in a box, in the spare bar, or in the hidden place.
enum class NailObjState { None, InMatch, InSpare, InHide };
enum class SwitchState { Random, Open, Close };

/// One slot of a box.
struct MatchSoltInfo {
    MatchShapeType shapeType = MatchShapeType::Common;
    Ref<Node> tran;
    Ref<NailObj> currentNailObj;
};

/// Where a screw that was taken is to fly.
struct MatchResult {
    bool IsMatch = false;
    Ref<Node> TargetTran;
};

/// The local pose that a screw takes where it lands.
struct NailMeshPosScale {
    Vec3 targetPosition{0, 0, 0.5f};
    Vec3 targetScale{1};
};
