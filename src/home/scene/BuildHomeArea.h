#pragma once

#include "engine/animation/Animator.h"
#include "home/scene/BuildHomeFragment.h"

enum class DissolveDirection { X, Y, Z };

/// The part of a house that one build step adds: its pieces, their effects and the animations that start once the
/// step is built. The node is named after the step's `ParentName`.
class BuildHomeArea : public Component {
public:
    std::vector<Ref<BuildHomeFragment>> buildObjAndTXs;
    float FillBegin = 0, FillEnd = 0;
    int DissolveDirection = static_cast<int>(DissolveDirection::Y);
    std::vector<Ref<Animator>> Animations;
    /// Revealed as the next step to pay.
    bool IsOnShow = false;
    float jumpHeight = 0.5f;     ///< house units
    float jumpDuration = 0.5f;   ///< seconds each way
    float scaleDuration = 0.2f;  ///< seconds each way
    float bounceIntensity = 1.2f;

    FIELDS(DissolveDirection, jumpHeight, jumpDuration, scaleDuration, bounceIntensity)

    void Init(const Ref<Node>& fillSpace);
    /// 0 to 1 of the step; a full step is pushed well past its end, so that nothing of it is cut.
    void SetTotalFragmentProgress(float progress, bool isInit);
    void Lock();
    /// Shows the pieces as built: at once with `isInit` false, popping in one by one with it true.
    void IEAnimateUnlock(bool isInit);
    /// Shows the pieces as the next step: at once with `isInit` true, popping in with it false.
    void IEAnimateShowNext(bool isInit);
    void PlayAnim();
    void PlayEffect();
    Wait PlayJumpEffect();

    // Nothing in the game calls these.
    void ShowAll();
    void SetEveryFragmentProgress(float progress);

private:
    void ShowAtOnce();
    Task AnimateUnlock();
};
