/*
 * Advances animations by absolute time. Each frame, Update adds the time passed to every playing
 * top-level tween and calls Seek, which works out the loop and the position in it, seeks the
 * nested steps, then runs the setter and callbacks. Handles share one state, and a global list
 * keeps that state alive until the tween is killed, loses its target or joins a sequence.
 * Callbacks may kill, restart or complete the very tween that is running them, so the code checks
 * its state again after they return.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

struct Tween::State {
    struct Step {
        double at;
        std::shared_ptr<State> tween;
    };
    /// Frame times are sums of floats, so a tween of a whole number of frames must not spill into one more.
    static constexpr double kTolerance = 1e-4;

    Ref<Object> target;
    double duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1, loop = 0;
    LoopType loopType = LoopType::Restart;
    std::function<Setter()> begin;
    Setter set;
    Action onStart, onUpdate, onComplete;
    std::vector<Step> steps;
    double lastAppendAt = 0;
    bool realTime = false, kept = false, nested = false;
    bool started = false, paused = false, complete = false, killed = false;
    /// Counts restarts, so that a seek notices when one of its callbacks has rewound the tween.
    int run = 0;

    bool IsActive() const { return !killed && target; }
    // Includes the delay, which is waited out once and not per loop.
    double Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }

    // Taking a copy keeps the callback alive while it runs, even if it replaces itself on the
    // tween.
    void Call(Action callback) {
        if (callback && IsActive()) Guarded(callback);
    }

    // `time` counts from the start of the delay, and may skip over several loops at once. Paused
    // tweens can be sought too, since only Update looks at the pause.
    void Seek(double time) {
        if (complete || !IsActive() || time < delay - kTolerance) return;
        const int thisRun = run;
        const auto interrupted = [&] { return run != thisRun || complete || !IsActive(); };
        if (!std::exchange(started, true)) {
            // The setter is made once and survives a rewind, so a restarted tween plays from its
            // first starting values.
            if (begin && !set && !Guarded([this] { set = begin(); })) killed = true;
            Call(onStart);
            if (interrupted()) return;
        }

        // A tween without duration ends on its first seek past the delay, even an endless one,
        // which also avoids dividing by zero below.
        const bool atEnd = time >= Length() - kTolerance || duration <= 0;
        const double played = std::max(time - delay, 0.0);
        // With a delay of 1, a duration of 2 and 3 loops, time 5.5 gives 4.5 played, loop 2 and
        // 0.5 within it. At the end the last loop is also 2, not 3.
        const int lastLoop = atEnd ? std::max(loops - 1, 0) : static_cast<int>(played / duration);
        const double inLoop = atEnd ? duration : played - lastLoop * duration;
        // Each loop that was passed is played to its end and rewound, so that callbacks of steps
        // run even when one frame spans several loops.
        for (; loop < lastLoop; ++loop) {
            SeekSteps(duration, interrupted);
            if (interrupted()) return;
            RewindSteps();
        }
        SeekSteps(inLoop, interrupted);
        if (interrupted()) return;
        Show(Progress(atEnd ? 1 : static_cast<float>(inLoop / duration)));
        Call(onUpdate);
        if (!atEnd || interrupted()) return;

        complete = true;
        Call(onComplete);
        // The callback may have restarted the tween, which clears `complete`. Nested tweens stay
        // alive because their sequence may rewind them for another loop.
        if (complete && !kept && !nested) killed = true;
    }

    void SeekSteps(double time, const auto& interrupted) {
        // A callback may add steps to this sequence and move the vector's storage, hence the index
        // and the copied step.
        for (size_t i = 0; i < steps.size() && !interrupted(); ++i) {
            const Step step = steps[i];
            // A step whose time has not come gets a negative time, which its own Seek ignores.
            step.tween->Seek(time - step.at);
        }
    }

    // Odd yoyo loops run the curve backwards, so a tween of two loops ends at 0. Incremental loops
    // add whole units: a linear one halfway through loop 2 gives 2.5.
    float Progress(float t) const {
        if (loopType == LoopType::Yoyo && loop % 2 == 1) return Eased(ease, 1 - t);
        return Eased(ease, t) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0);
    }

    void Show(float progress) {
        if (set && IsActive() && !Guarded([&] { set(progress); })) killed = true;
    }

    void RewindSteps() {
        // Later steps are undone first. If two steps animate the same value, the earlier one then
        // has the last word and restores the older start.
        for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
    }

    void Rewind() {
        RewindSteps();
        // A tween that never started has shown nothing, so there is nothing to put back.
        if (started) Show(0);
        started = complete = false;
        elapsed = 0;
        loop = 0;
        ++run;
    }
};

struct TweenList {
    std::vector<Tween> tweens;

    // The matches are collected before any is visited, because a visit can run callbacks that add
    // tweens to the list.
    static void Visit(const Ref<Object>& target, const std::function<void(const Tween&)>& visit) {
        if (!target) return;
        std::vector<Tween> matching;
        for (const Tween& tween : Immortal<TweenList>().tweens) {
            if (!tween.state_->nested && tween.state_->target == target) matching.push_back(tween);
        }
        std::ranges::for_each(matching, visit);
    }

    void Update() {
        // Iterates over a copy, as callbacks may create tweens. Those get their first time on the
        // next update.
        for (const Tween& tween : std::vector(tweens)) {
            Tween::State& state = *tween.state_;
            if (state.nested || !tween.IsPlaying()) continue;
            state.elapsed += state.realTime ? Time::RealDelta() : Time::Delta();
            state.Seek(state.elapsed);
        }
        std::erase_if(tweens, [](const Tween& tween) {
            // A callback that holds its own tween's handle would keep both alive for good.
            Tween::State& state = *tween.state_;
            if (!state.IsActive()) {
                state.onStart = state.onUpdate = state.onComplete = nullptr;
                state.steps.clear();
            }
            // Nested tweens leave this list and live on through their sequence. A kept tween stays
            // after completion, until it is killed or its target goes.
            return state.nested || !state.IsActive();
        });
    }
};

// Registers itself in the list, so the tween runs even if the caller drops the handle. A duration
// that is negative or not finite becomes 0.
Tween::Tween(Ref<Object> target, float seconds, std::function<Setter()> begin) : state_(std::make_shared<State>()) {
    state_->target = std::move(target);
    state_->duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
    state_->begin = std::move(begin);
    Immortal<TweenList>().tweens.push_back(*this);
}

Tween Tween::SetEase(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!state_) return *this;
    // A count of 0 plays once, and any negative count is endless.
    state_->loops = count == 0 ? 1 : count;
    state_->loopType = type;
    return *this;
}

Tween Tween::SetRealTime() const {
    if (state_) state_->realTime = true;
    return *this;
}

Tween Tween::Keep() const {
    if (state_) state_->kept = true;
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    if (state_) state_->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (state_) state_->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

// Takes the step over from the global list. Its delay and loops must be set already, since its
// length is read here once to extend the sequence.
Tween Tween::Insert(float at, const Tween& step) const {
    if (!state_ || !step.state_) return *this;
    State& added = *step.state_;
    added.nested = true;
    // An endless step would give the sequence no end, so kForever, -1, becomes a single loop.
    added.loops = std::abs(added.loops);
    auto& steps = state_->steps;
    const auto startOf = [](const State::Step& each) { return each.at + each.tween->delay; };
    // Steps are sorted by when they begin to move, after their delay. Those with equal starts keep
    // the order in which they were added.
    steps.insert(std::ranges::upper_bound(steps, at + added.delay, {}, startOf), {at, step.state_});
    // A step at 2 with a delay of 0.5 and two loops of 1 second ends at 2 + 2.5 = 4.5.
    state_->duration = std::max(state_->duration, at + added.Length());
    return *this;
}

// Appending 1 second, joining 3 and appending 2 places the steps at 0, 0 and 3, for a total of 5.
Tween Tween::Append(const Tween& step) const {
    if (state_) state_->lastAppendAt = state_->duration;
    return Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return state_ ? Insert(static_cast<float>(state_->lastAppendAt), step) : *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (!state_) return *this;
    // A Join after an interval starts along with the interval, not after it.
    state_->lastAppendAt = state_->duration;
    state_->duration += seconds;
    return *this;
}

// Leaves `lastAppendAt` alone, so a Join that follows still starts with the last appended step or
// interval.
Tween Tween::AppendCallback(Action callback) const {
    return state_ ? InsertCallback(static_cast<float>(state_->duration), std::move(callback)) : *this;
}

Tween Tween::InsertCallback(float at, Action callback) const {
    // The callback becomes a step without duration, which completes as soon as the sequence
    // reaches it.
    return state_ ? Insert(at, Tweens::DelayedCall(state_->target, 0, std::move(callback))) : *this;
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

bool Tween::IsPlaying() const { return IsActive() && !state_->paused && !state_->complete; }

void Tween::Play() const {
    if (state_) state_->paused = false;
}

void Tween::Pause() const {
    if (state_) state_->paused = true;
}

void Tween::Restart() const {
    if (!IsActive()) return;
    state_->Rewind();
    Play();
}

void Tween::Complete() const {
    // A callback may overwrite the handle that this was called on.
    const std::shared_ptr<State> state = state_;
    // Seeks past whatever remains, the delay included. An endless tween is left as it is.
    if (state && state->loops > 0) state->Seek(state->Length());
}

// Completion comes first, since a killed tween ignores seeks. The state is held locally because
// callbacks may overwrite this handle.
void Tween::Kill(bool complete) const {
    const std::shared_ptr<State> state = state_;
    if (complete) Complete();
    if (state) state->killed = true;
}

Wait Tween::operator co_await() const {
    // The captured copy of the handle keeps the state readable while waiting. An empty handle
    // counts as finished.
    return Until([tween = *this] { return !tween.IsActive() || tween.state_->complete; });
}

// Starts with no duration, and each added step or interval extends it.
Tween Tweens::Sequence(Ref<Object> owner) { return {std::move(owner), 0, nullptr}; }

Tween Tweens::DelayedCall(Ref<Object> owner, float seconds, Action callback) {
    return Tween(std::move(owner), seconds, nullptr).OnComplete(std::move(callback));
}

void Tweens::Kill(const Ref<Object>& target, bool complete) {
    TweenList::Visit(target, [complete](const Tween& tween) { tween.Kill(complete); });
}

void Tweens::Complete(const Ref<Object>& target) { TweenList::Visit(target, &Tween::Complete); }

void Tweens::Pause(const Ref<Object>& target) { TweenList::Visit(target, &Tween::Pause); }

bool Tweens::IsTweening(const Ref<Object>& target) {
    bool playing = false;
    // Paused and completed tweens do not count.
    TweenList::Visit(target, [&](const Tween& tween) { playing = playing || tween.IsPlaying(); });
    return playing;
}

void Tweens::Update() { Immortal<TweenList>().Update(); }
