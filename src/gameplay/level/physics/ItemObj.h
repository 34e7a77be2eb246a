#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/tables/GeneralRows.h"
#include "gameplay/level/pieces/LevelTypes.h"

enum class ItemObjState { None, Connect, Break };

/// A plate of the model. It hangs on a hinge at its last screw, and falls once none is left.
class ItemObj : public Component {
public:
    /// Whether the plate may hang on its last screw.
    bool hingeJointEnable = true;
    /// The plate without its holes, drawn while every screw is in, when each head hides its hole; it costs much less
    /// to draw. None where a hole might show.
    std::shared_ptr<Mesh> closedMesh;
    FIELDS(hingeJointEnable, closedMesh)

    /// The see-through look while pressed; empty means none.
    std::vector<std::shared_ptr<Material>> tMats;
    std::vector<std::shared_ptr<Material>> oMats;
    std::vector<Ref<NailObj>> nailObjs;     ///< every screw under the plate
    std::vector<Ref<NailObj>> nailObjList;  ///< those still in it
    std::vector<Ref<NailObj>> IceNail, SwitchNails;
    Ref<RigidBody> rig;
    Ref<HingeJoint> hingeJoint;
    Ref<MeshRenderer> meshRenderer;
    Checked<Game_Level_ItemCfg> itemCfg;
    bool isNailUnlock = false;
    Ref<Node> tempNailPoint;
    float lastTempNailPointScale = 0;

    /// The player is turning the model, and this frame's horizontal turn.
    static inline bool startRotate = false;
    static inline float rotateDelta = 0;

    ItemObjState State() const { return state; }
    void SetState(ItemObjState newState);

    /// Makes the plate ready for play.
    void Init();
    /// Colours the plate's screws from its row of fixed colours.
    void Init(const Checked<Game_Level_ItemCfg>& cfg);
    void SetMat(const Game_LevelCfg& levelCfg);
    void SetMat(const std::vector<std::string>& names);
    void Register(bool enable);
    /// The screw leaves this plate; false when it was not in it.
    bool SelectNail(Ref<NailObj> obj);
    void CheckRemainNail();
    void CheckConnect();
    /// Toggles the plate's switch screws, all but `obj`.
    void UpdateSwitchNail(const Ref<NailObj>& obj);
    void UpdateSpecialNail(const Ref<NailObj>& nail);
    /// The break prop: its screws go to boxes by force, and the plate vanishes.
    void BreakItem();
    void SetMeshFocus(bool active);
    void ClearTweener();
    /// A screw of this plate has gone: it is counted and the plate may swing or fall.
    void OnGameSelectNail(const Ref<NailObj>& obj);

    // Not called by the game at present.
    /// False hides the screws still in the plate; true flashes the plate see-through and shows them again.
    void SetNailUnLock(bool isUnLock);
    /// True when the plate is ready and one of its screws is free.
    bool NailObjRaySphere();
    const std::vector<Ref<NailObj>>& GetAllNailObj() const { return nailObjs; }
    bool IsNailUnlock() const { return isNailUnlock; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    /// A falling plate hides, or is pushed.
    void OnItemObjHide();
    void OnShakeForce(const Payload& force);
    void ConfigureHinge();
    void ScheduleConnect();

    ItemObjState state = ItemObjState::None;
    /// Opens the holes as the first screw leaves.
    void OpenHoles();

    bool isRegister = false;
    std::shared_ptr<Mesh> openMesh;
    TaskHandle connectRetry;
};

/// Pushes its parent's body away from the parent's centre when the plate falls.
class ItemAddForce : public Component {
public:
    float forceValue = 3;
    FIELDS(forceValue)
    void AddForce();
};
