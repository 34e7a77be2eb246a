#pragma once

#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "engine/tween/Ease.h"

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a running animation, made by the functions in Tweens.h. An empty handle ignores every call.
/// A tween ends with its target, goes on while the target is hidden, and can be awaited.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Sets the animated value for a progress of 0 to 1; eases and incremental loops go beyond that range.
    using Setter = std::function<void(float progress)>;
    struct State;

    Tween() = default;
    /// `begin` runs when the tween first moves, so that it starts from the value of that moment.
    Tween(Ref<Object> target, float seconds, std::function<Setter()> begin);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// A sequence always loops by restarting.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time instead of game time.
    Tween SetRealTime() const;
    /// Keeps the tween after its end, for Restart.
    Tween Keep() const;
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    // Building a sequence. A tween is fully set up before it is added, and is then driven only by the sequence.
    Tween Append(const Tween& step) const;
    /// Starts together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float at, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;
    Tween InsertCallback(float at, Action callback) const;

    /// Not killed: playing, paused, or complete and kept.
    bool IsActive() const;
    bool IsPlaying() const;
    void Play() const;
    void Pause() const;
    /// Plays again from the values that it first started from.
    void Restart() const;
    /// Jumps to the end, with the callbacks on the way. An endless tween has no end.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Waits until the tween is complete or killed.
    Wait operator co_await() const;

private:
    friend struct TweenList;
    std::shared_ptr<State> state_;
};

namespace Tweens {

Tween Sequence(Ref<Object> owner);
Tween DelayedCall(Ref<Object> owner, float seconds, Action callback);

// These reach the tweens and sequences made for that target, but not the steps inside a sequence.
void Kill(const Ref<Object>& target, bool complete = false);
void Complete(const Ref<Object>& target);
void Pause(const Ref<Object>& target);
bool IsTweening(const Ref<Object>& target);

/// Moves every tween on by the frame's time.
void Update();

}  // namespace Tweens
