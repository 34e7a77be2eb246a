#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "foundation/tables/GeneralRows.h"
#include "gameplay/level/loading/ColorNailDid.h"
#include "gameplay/level/pieces/MatchObj.h"
#include "gameplay/level/pieces/NailObj.h"
#include "gameplay/level/pieces/SpareObj.h"

class ItemObj;
class CubeObj;
enum class ReviveType;

/// The 3D level: it loads a model, turns touches into pulls, moves screws between boxes and the spare bar, and
/// judges the win and the loss. Its work is split over files by topic: rules, boxes, props, loading, input, focus.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> instance;
    /// The node that turns and carries the level model.
    static inline Ref<Node> Model;
    static inline Checked<Game_LevelCfg> levelCfg;
    /// Screws in flight.
    static inline int NailMovingNum = 0;
    static bool IsNailMoving() { return NailMovingNum > 0; }
    /// Levels of the design's numbers above 9999 focus on their plates.
    static bool IsSpecialLev() { return levelCfg && levelCfg->realid > 9999; }

    Ref<Node> root, top;
    std::vector<Ref<Node>> matchObjPoints;  ///< the four box slots, left to right
    Ref<Node> cacheParent;
    Ref<SpareObj> spareObj;
    Ref<Node> hidePlace;
    Ref<Node> model;
    Ref<Node> prop2Effect;
    FIELDS(root, top, matchObjPoints, cacheParent, spareObj, hidePlace, model, prop2Effect)

    Ref<Camera> mainCamera;
    bool isPause = true, isComplete = false, isBreakItem = false;
    std::shared_ptr<Template> matchObjTemplate;
    std::vector<Ref<NailObj>> hidePlaceNailObjs;
    ColorNailDid colorNailDid;
    std::array<bool, 4> matchObjUnlocks{true, true, false, false};
    std::array<Ref<MatchObj>, 4> matchObjs;
    std::vector<MatchColorType> matchColorTypeList;
    int curMatchColorTypeNum = 0, maxMatchColorTypeNum = 0;
    std::array<Vec3, 4> MatchObjsPos{};
    Ref<Node> levelObj;
    std::vector<Ref<ItemObj>> itemObjs;

    // Scale and turning, set at each load.
    float levelScale = 1, modelScale = 1, modelScaleStep = 0.2f, scaleSpeed = 0.1f;
    bool isPlayScale = false;
    float initrate = 0;
    Vec3 initPos{0};
    float autoRotateTimer = 0, autoRotateSpeed = 5;

    // Loading (level file). A new load ends the one in flight, so a quick restart never builds two models.
    void LoadLevel();
    bool IsLoading() const { return loading_.IsRunning(); }
    void InitLevelMgr();
    // The rules (rules file).
    void InitSpareObj() { spareObj->Init(); }
    void SelectNail(Ref<NailObj> nailObj, bool isPlace, bool isUser);
    void UpdateSpareObj();
    void UpdateHidePlace();
    void AddFrameAction(Action action) { frameActionQueue.push_back(std::move(action)); }
    void CheckSwitchNail(const Ref<NailObj>& nail);
    void ItemObjSelectNail(Ref<NailObj> obj);
    void CheckMatchObj(const Ref<MatchObj>& box);
    void CheckWin();
    Task CheckFail();
    void LevelRevived(ReviveType reviveType);
    void ClearAllObj();
    /// Takes away every box of the last level, those on their way in or out included.
    void ClearBoxes();
    void LevelExit();
    void MarkMatchObjsChildPostion();
    void ResetMatchObjsPos();
    // Boxes (boxes file).
    Task InitMatchObj();
    void UpdateMatchObj(bool leftToRigth, bool isUseWeigh);
    MatchColorType MatchColorByWeighCfg(bool isBiggest);
    MatchColorType GetMostCommonNailColor();
    // Props (props file).
    void UsePropAddSpareSlot() { spareObj->AddSlot(); }
    void UsePropBreakItem() { isBreakItem = true; }
    void CancelPropBreakItem() { isBreakItem = false; }
    void UsePropClearNail();
    void UsePropClearNailLastOne();
    bool IsSpareObjMaxSlot() const { return spareObj->IsMaxSlot(); }
    int GetSpareObjNum() const { return spareObj->Num(); }
    // Input and camera (input and focus files).
    void ResetRotate();
    void ResetSlerpRotate();
    bool IsAutoRotate() const;
    void FullModelScale(float scaleDelta);
    void DoFocus();
    Vec3 GetFocus(std::vector<Ref<Node>>& pieces);
    void AddFocusItemMesh(const Ref<ItemObj>& item);
    void removeFocusItemMesh();
    void AddFocusCubeMesh(const Ref<CubeObj>& cube);
    void removeFocusCubeMesh();

    const std::map<int, std::vector<std::string>>& PlateMaterials() const { return matBanTypeMap; }

    // Touch questions that the game does not ask at present.
    bool IsTouchDown() const;
    bool IsTouchMove() const;
    Vec2 GetTouchPosition() const;

    /// Nothing moves: no screw flies, no box closes or slides in, and no waiting screw is still to be placed.
    bool IsAtRest() const;
    /// A box in place has a free slot of this screw's colour and shape, so a pull would send it straight in.
    bool HasBoxFor(const NailObj& nail) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Task LoadLevelIEn(int loadNumber);
    Task PreLoadAsset();
    void ColourScrews();
    void ArrangeSlots();
    MatchColorType ChooseColour(bool isUseWeigh);
    void PlaceInBox(const Ref<NailObj>& nail);
    void RetryWaiting(std::vector<Ref<NailObj>> waiting, const std::function<void(const Ref<NailObj>&)>& leave);
    // Input.
    void TapStep();
    void PickStep();
    void DeferredActionStep();
    void UpdateRotate();
    void UpdateRotateLerp();
    void TurnModel(Vec2 movement, bool onWorldRotation);
    std::optional<Physics::Hit> RayAtPointer() const;

    void LayOut();
    void BuildThemeMaps();
    std::vector<std::string> BlockMaterials(const Game_LevelCfg& row) const;
    void ChoosePuzzleCube(const std::vector<Ref<CubeObj>>& cubes);

    /// Material names by theme: for blocks, and for plates.
    std::map<int, std::vector<std::string>> matTypeMap, matBanTypeMap;
    std::deque<Action> frameActionQueue;
    int frameNum = 0;
    std::vector<int> preLoadedList;
    std::vector<Ref<MatchObj>> tempMatchObjList;
    int boxesMoving = 0;  ///< boxes closing or sliding in

    // Touch state.
    double touchLastTime = 0, touchLastBreakTime = 0;
    Vec2 lastTouchPos{0};
    Ref<ItemObj> focusItemObj;
    Ref<CubeObj> focusCubeObj;
    Vec2 touchLastPos{0};
    bool isTouchRotate = false;
    Vec2 touchRotateDelta{0}, lastTouchRotateDelta{0};
    float testRatio = 2, testMinRotateSpeed = 10, testMaxRotateSpeed = 100;
    bool rotateFlag = false;
    bool isTouchScale = false;
    float lastTouchScaleDis = 0;
    bool onfocus = false;

    TaskHandle loading_;
    int loadNumber_ = 0;  ///< counts loads, so that a model arriving for an ended one is dropped
};
