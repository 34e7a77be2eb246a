#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/level/pieces/LevelTypes.h"

class ItemObj;

/// One screw on the model: its colour, shape and kind, whether it may be pulled, and its flight out.
class NailObj : public Component {
public:
    MatchShapeType ShapeType = MatchShapeType::Common;
    NailType nailType = NailType::Normal;
    /// Hits of ice left; an ice screw may be pulled at 0 or below. At most 3.
    int NailValidTimes = 3;
    SwitchState switchState = SwitchState::Random;
    /// Divides the world scale of `rayPoint` into the radius of the blocked test.
    float rayScale = 3;
    Ref<Node> rayPoint;
    Ref<Animator> nailAnim;
    FIELDS(ShapeType, nailType, NailValidTimes, switchState, rayScale, rayPoint, nailAnim)

    /// The local pose in a box, by the mesh of the level's screws.
    static const std::map<std::string, NailMeshPosScale> NailMeshPosScaleDic;

    MatchColorType ColorType = MatchColorType::None;
    Ref<RigidBody> Rig() const { return rig; }
    Ref<MeshRenderer> meshRenderer, meshRenderer2;
    Vec3 localPos{0};
    std::string parentName;

    NailObjState State() const { return state; }
    void SetState(NailObjState newState) { state = newState; }
    bool isValid() const { return valid; }
    bool CanSelect() const { return valid; }

    /// Gives the screw its colour, and pins the blocks that it touches.
    void Init(MatchColorType colorType);
    std::string GetCurAnim() const;
    void PlayAnim();
    /// Plays the clip of an open switch screw.
    void CheckAnim();
    void UpdateIceNail();
    void UpdateSwitch();
    /// Makes it pullable whatever its kind, for a screw that is placed by force.
    void ForceValied();
    /// True when another plate lies over it; with `playMove` it then bumps.
    bool RaySphere(bool playMove);
    bool RayCube() { return RaySphere(false); }
    Ref<ItemObj> GetItemObj() const;
    void SetOutlineActive(bool active);
    /// Flies the screw into `parent`, spinning out, and calls back when it lands.
    void PlayMove(const Ref<Node>& parent, Action callback);
    void PlayRotate();
    /// A mesh's name without the " Instance" that a copy of it ends with.
    static std::string GetMeshName(std::string_view name);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool IsBlocked(bool log);
    void StopFlight();

    Ref<RigidBody> rig;
    NailObjState state = NailObjState::None;
    bool valid = true;
    bool flying = false;
    Tween seqRay, seqMove;
};
