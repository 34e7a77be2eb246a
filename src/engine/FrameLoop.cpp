/*
 * Runs the engine's systems in a fixed order each frame: clock, input and arrivals first, then
 * physics steps, events and updates, and last layout and preferences.
 */
#include "engine/FrameLoop.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/net/Web.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"

void FrameLoop::Step(double seconds) {
    static float sinceFixedStep = 0;

    Time::Advance(seconds);
    Input::BeginFrame();
    Web::Update();
    HostBridge::Update();
    Assets::Update();

    // Time left over stays in the static for the next frame. With a step of 0.02, a gathered 0.05
    // would run two steps and keep 0.01.
    for (sinceFixedStep += Time::Delta(); sinceFixedStep >= Time::kFixedStep; sinceFixedStep -= Time::kFixedStep) {
        Scene::FixedUpdate();
        Guarded(Physics::Step);
        Tasks::Resume(Tasks::Phase::FixedStep);
    }

    EventSystem::Dispatch();
    Scene::Update();
    Tasks::Resume(Tasks::Phase::Update);
    Tweens::Update();
    Scene::LateUpdate();
    Physics::Settle(sinceFixedStep);
    Tasks::Resume(Tasks::Phase::EndOfFrame);

    Scene::EndFrame();
    Canvas::LayOut();
    Prefs::Commit();
}

void FrameLoop::Shutdown() {
    if (!Application::Get().Failure().empty()) return;
    // Handlers run before the flush, so preferences they change are still written.
    Application::Get().onQuit();
    Prefs::Flush();
    Prefs::Commit();
}
