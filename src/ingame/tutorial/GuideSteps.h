#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "ingame/tutorial/GuideCommand.h"
#include "ui/controls/AButton.h"

/// Level 1: the finger points at one screw until the player taps any. The model cannot turn meanwhile.
class GuideCommondStep1 : public UnsavedGuideCommand {
public:
    ::GuideType GuideType() const override { return GuideType::Step1; }
    void Init() override;
    void Destroy() override;
};

/// Level 1: turn the model by dragging.
class GuideCommondStep2 : public UnsavedGuideCommand {
public:
    ::GuideType GuideType() const override { return GuideType::Step2; }
    void Init() override;
    void Destroy() override;
    void Update(float deltaTime) override;

private:
    double startTime = 0;
    Vec2 lastPos{0};
};

/// Level 1: pinch, or turn the wheel, to zoom.
class GuideCommondStep3 : public UnsavedGuideCommand {
public:
    ::GuideType GuideType() const override { return GuideType::Step3; }
    void Init() override;
    void Destroy() override;
    void Update(float deltaTime) override;

private:
    std::optional<float> lastDistance;
};

/// The first revive page: a free universal card flies to its button, and the finger points there until the player
/// taps any button of the page.
class GuideCommondAdCard : public GuideCommand {
public:
    ::GuideType GuideType() const override { return GuideType::AdCard; }
    void Init() override;
    void Destroy() override;

private:
    void Continue();

    Ref<Node> revivePage, target;
    std::vector<Ref<AButton>> buttons;
};

/// The first won level once the home is open: the finger points from the win page to the home.
class GuideCommondBHStep1 : public GuideCommand {
public:
    ::GuideType GuideType() const override { return GuideType::BHStep1; }
    void OnEnter() override;
    void Destroy() override;
};

/// The home: the finger points at the build button.
class GuideCommondBHStep2 : public GuideCommand {
public:
    ::GuideType GuideType() const override { return GuideType::BHStep2; }
    void OnEnter() override;
    void Destroy() override;
    void Update(float deltaTime) override;

private:
    bool entered = false;
    Ref<Node> fingerRest;
};

/// The decoration page: the finger points at the build button until the nuts are spent or the page is left.
class GuideCommondBHStep3 : public GuideCommand {
public:
    ::GuideType GuideType() const override { return GuideType::BHStep3; }
    void OnEnter() override;
    void Update(float deltaTime) override;

private:
    /// The page has shown, and the finger has gone to its build button.
    bool pointed = false;
};

/// Back home: the finger points at the start button until the next level opens.
class GuideCommondBHStep4 : public GuideCommand {
public:
    ::GuideType GuideType() const override { return GuideType::BHStep4; }
    void Init() override;
    void OnEnter() override;
    void Destroy() override;
    void Update(float deltaTime) override;

private:
    Ref<Node> startBtn;
};
