#pragma once

#include <set>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "home/scene/BuildHomeItem.h"

class BuildHomeController;

/// The 3D backdrop of the home screen: a carousel of the previous, shown and next house, a pool of houses that have
/// left it, the idle swing of the shown house, and the coins that fly into it on every build tap.
class BuildHomeManager : public Component {
public:
    /// On a node below the scene's own, since the scene starts hidden.
    Ref<::Camera> Camera;
    int gN = 2;            ///< coins a tap
    float duration = 1;    ///< seconds of a coin's flight
    float maxOffsetX = 1;  ///< the arc's middle wanders sideways by up to this, world units
    float maxOffsetY = 1;  ///< and up or down by this
    float midHeight = 11;  ///< the arc's middle rises by this

    FIELDS(Camera, gN, duration, maxOffsetX, maxOffsetY, midHeight)

    Ref<Node> CoinPoint, Current, Last, Next, Pool, CoinPool, Bgs;
    Ref<BuildHomeItem> c_buildHomeItem, p_buildHomeItem, n_buildHomeItem;
    std::vector<Ref<BuildHomeItem>> BuildHomeItems;
    bool isOnShow = false, isInitHome = false;
    float autoRotateStartTime = 0;  ///< game seconds
    bool isAutoRotating = false;
    Tween currentTween;
    Action OnCilckNextEvent;
    /// The fill of the decoration page's nut bar, where the coins start; the page sets it.
    std::function<float()> GetBtnBuildProgress;

    void Init(BuildHomeController& controller);
    void ShowHome();
    void CloseHome();
    void InitHome();
    bool CheckNext() const { return static_cast<bool>(n_buildHomeItem); }
    bool CheckLast() const { return static_cast<bool>(p_buildHomeItem); }
    void OnclickNext();
    void OnclickLast();
    void JumpByGroup(int group);
    /// Completes when the coins are back in their pool.
    Wait PlayCostCointAnim(const Ref<Node>& endTransform);
    Async<Ref<Node>> GetOrCreateCoin();
    void AddCoin() const { AddCoin(kDebugNuts); }
    void AddCoin(int count) const;

    // Nothing in the game calls these.
    void StopAutoRotate();
    void StopOrBeginRoate() { rotateBlocked = !rotateBlocked; }
    bool IsCanUpgrade() const;
    bool TestIsUpgradeAll() const;
    void JumpText(int group) { JumpByGroup(group); }
    void PlayEffect(int build);
    /// A drag turns the shown house about its vertical axis, within a few degrees of facing the camera.
    void HandleEditorRotation();
    void HandleMobileRotationAndScale();
    /// Degrees about the vertical axis, kept within the allowed turn.
    void RotateWithClamp(float rotationAmount);

protected:
    void OnEnable() override { CloseHome(); }
    void OnUpdate() override;

private:
    static constexpr int kDebugNuts = 9999;
    enum Slot { kLast, kCurrent, kNext };

    /// Puts the camera, the houses and their backdrops in the scene, or takes them out.
    void ShowStage(bool shown);
    void Refresh3ByCurrentGroud(BuildHomeDataProess& entry);
    /// Fetches the house from the pool, or loads it, for the slot that wants it.
    void CreateOrLoadBHItem(int group, Slot slot);
    void LoadBuildHomeItem(int group);
    /// Puts a house that has arrived into whichever slot wants it, or into the pool.
    void Place(const Ref<BuildHomeItem>& item);
    void ToPool(Ref<BuildHomeItem>& item);
    Ref<BuildHomeItem>& SlotItem(Slot slot);
    Ref<Node> Anchor(Slot slot) const;
    void Slide(const Ref<BuildHomeItem>& item, Slot slot);
    void Step(Slot ahead);
    void StartSwing();
    Vec3 CoinStart() const;
    Task FlyCoins(Ref<Node> endTransform);
    /// Screen units across.
    void TurnByDrag(float dragX);

    BuildHomeController* buildHomeController = nullptr;
    /// The house that each slot should hold; 0 for none.
    int wanted[3] = {};
    std::set<int> loading;
    bool swingStarted = false, rotateBlocked = false;
    /// Its own chance, so that the coins never change what the rules draw.
    Dice dice{static_cast<uint64_t>(Id())};
};
