#pragma once

#include "engine/core/Object.h"
#include "ingame/tutorial/GuideType.h"

class UIGuidePage;

/// One step of the tutorial, drawn on the shared overlay page. The controller ticks it until it sets IsFinish.
class GuideCommand : public Object {
public:
    virtual ::GuideType GuideType() const = 0;
    /// Whether finishing or leaving the step records it as done.
    virtual bool IsSave() const { return isSave; }
    virtual void SetIsSave(bool save) { isSave = save; }
    virtual void Init() {}
    /// Drops the step's subscriptions, and closes the overlay.
    virtual void Destroy();
    virtual void Update(float /*deltaTime*/) {}
    virtual void OnEnter() {}
    virtual void OnExit() {}

    /// Opens the overlay; the step starts once it is shown.
    void Exec();
    void ExecFinish();

    bool IsFinish = false;
    Ref<UIGuidePage> page;

private:
    bool isSave = true;
    /// Between Exec and Destroy: an overlay that opens after the step has ended starts nothing.
    bool running = false;
};

/// A step that is never recorded, so that it runs again whenever its level loads.
class UnsavedGuideCommand : public GuideCommand {
public:
    bool IsSave() const override { return false; }
};
