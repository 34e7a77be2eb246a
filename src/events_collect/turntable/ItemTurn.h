#pragma once

#include "events_collect/turntable/ItemTurnChild.h"
#include "events_collect/turntable/TurntableController.h"

/// One prize wheel: its slots, and the spin that turns the disc until the won slot stands under the pointer.
class ItemTurn : public ASceneComponent {
public:
    int type = 0;  ///< the wheel: 0 normal, 1 special
    Ref<Node> Roulette;
    std::vector<Ref<ItemTurnChild>> itemTurnChildrens;  ///< slot 1 first, clockwise
    int RotateNumber = 4;                               ///< full turns added to every spin
    int RotateSpeed = 1000;                             ///< degrees a second at the start
    float deceleration = 3;                             ///< degrees a second taken off each frame while slowing
    float minSpeed = 50;                                ///< degrees a second; slowing stops above it
    float surRotate = 720;                              ///< degrees left when slowing begins
    int All = 8;                                        ///< slots that share the circle
    bool enblePrecise = true;                           ///< stop exactly on the won slot

    FIELDS(type, Roulette, itemTurnChildrens, RotateNumber, RotateSpeed, deceleration, minSpeed, surRotate, All,
           enblePrecise)

    virtual void Init();
    virtual void OnEnter() {}
    virtual void UpdateGroupBtn(bool /*isInit*/) {}
    virtual void UpdateItemChild();
    /// Jumps to the end of the running spin: the slot lights and the reward page opens at once.
    virtual void Skip();

    /// Grows the wheel in from nothing.
    void DoScale();
    /// Asks for a spin of this wheel, and turns to its prize.
    void Collect(int multi, int collectType);
    /// The disc's angle, degrees about its axis.
    float AngleZ() const { return angleZ; }
    bool IsSpinning() const { return rotateCor.IsRunning(); }

protected:
    void OnDisable() override;

    TurntableController::Prizes cfgs;
    int collectNum = 0;  ///< spins started since the wheel was last set up

private:
    void StartRoulette(int index);
    Task Rotate();
    void SetAngle(float degrees);
    void RunEndAction(Action& action);

    float degrees = 0;  ///< still to turn in this spin
    float curRotateSpeed = 0;
    int selectedIndex = 1;  ///< slot number of this spin, from 1
    float targetAngleZ = 0;
    float angleZ = 0;
    Action rollEndAction1, rollEndAction2;
    TaskHandle rotateCor;
};
