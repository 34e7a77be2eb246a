/*
 * Launches `maxCount` icons one after another, each growing as it hops aside and then flying to
 * the end point. Launch takes icons from the pool into `itemList`, Land reports each arrival, and
 * the last one closes the flight. Close returns the icons, clears the callbacks and calls `onEnd`,
 * whether the flight ran out or StopPlay cut it short.
 */
#include "ui/reward/UIFly.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(UIFly);

namespace {

constexpr float kHopSeconds = 0.5f, kFlightSeconds = 0.5f;

void Call(const Action& callback) {
    // Runs a copy, because the callback may end the flight, and Close would then clear the very
    // function being run.
    if (callback) Action(callback).operator()();
}

}  // namespace

void UIFly::Play(Vec3 start, Vec3 end, Action cb) {
    if (std::exchange(playing, true)) return;
    node->SetActive(true);
    onEnd = std::move(cb);
    // Two units short of the end: flying from (0,0,0) to (10,0,0) puts it at (8,0,0).
    if (startPoint) startPoint->SetPosition(end - 2.0f * Normalized(end - start));
    // It runs on while its page is closed, so that the callbacks still come.
    launching = Run(Launch(start, end));
}

Task UIFly::Launch(Vec3 start, Vec3 end) {
    // With no icon to land, nothing else would end the flight.
    if (maxCount <= 0) Close();
    for (int i = 0; i < maxCount; ++i) {
        if (pool.empty()) pool.push_back(Instantiate(itemTemplate, node));
        const Ref<Node> icon = itemList.emplace_back(pool.front());
        pool.pop_front();
        icon->SetActive(true);
        icon->SetPosition(start);
        icon->SetLocalScale(0);

        const Vec3 hop{Random::Range(-randomDelta, randomDelta), Random::Range(-randomDelta, randomDelta), 0};
        // Owned by the component, so one Kill in Close stops every icon. An icon takes 1 s; with
        // ten at 0.06 to 0.08 s apart, the last lands about 1.54 to 1.72 s after the first is
        // launched.
        Tweens::Sequence(this)
            .Append(Tweens::Scale(icon, 1, kHopSeconds))
            .Join(Tweens::Move(icon, start + hop, kHopSeconds))
            .Append(Tweens::Path(icon, {end}, kFlightSeconds).SetEase(Ease::Linear))
            .OnStart([this, i] { Call(i == 0 ? onOneStepStart : onStepStart); })
            .OnComplete([this, icon, i] { Land(icon, i); });
        co_await Seconds(Random::Range(minDuration, maxDuration));
    }
}

void UIFly::Land(const Ref<Node>& icon, int index) {
    // Taken out as it runs, so a later StopPlay does not report the first landing twice.
    Call(index == 0 ? std::exchange(onOneStepComplete, nullptr) : onStepComplete);
    icon->SetActive(false);
    if (index == maxCount - 1) Close();
}

void UIFly::StopPlay() {
    // Callers still get the first landing when the flight stops before it.
    Call(std::exchange(onOneStepComplete, nullptr));
    Close();
}

void UIFly::Close() {
    launching.Cancel();
    Tweens::Kill(this);
    playing = false;
    onOneStepStart = onOneStepComplete = onStepStart = onStepComplete = nullptr;
    node->SetActive(false);
    for (const Ref<Node>& icon : std::exchange(itemList, {})) pool.emplace_back(icon)->SetActive(false);
    // Comes last, when `playing` is false and the icons are back, so the callback may start
    // another flight.
    Call(std::exchange(onEnd, nullptr));
}
