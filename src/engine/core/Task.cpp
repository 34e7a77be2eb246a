/*
 * Runs coroutine tasks on the frame loop, with one Fiber for each started task. Start runs a task
 * up to its first Wait, whose Park records the innermost coroutine, the phase and the condition in
 * the fiber. Tasks::Resume tests that condition when its phase comes round and continues the chain
 * where it stopped. Cancelling merely marks a fiber; Sweep later drops it from the shared list,
 * along with fibers whose owner is gone.
 */
#include "engine/core/Task.h"

#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

/// One started task, with the chain of coroutines that it awaits.
struct detail::Fiber {
    // Empty means that the task was started without an owner; a Ref that tests false means that
    // the owner is gone.
    std::optional<Ref<Object>> owner;
    // The coroutine of a lambda reads its captures from the closure, so the closure lives here
    // and, declared before `task`, is destroyed after it.
    std::function<Task()> lambda;
    std::optional<Task> task;

    PromiseBase* innermost = nullptr;
    std::coroutine_handle<> waiting;
    Tasks::Phase phase = Tasks::Phase::Update;
    std::function<bool()> isOver;
    bool ended = false;

    bool IsRunning() const {
        if (ended || (owner && !*owner)) return false;
        for (const PromiseBase* promise = innermost; promise; promise = promise->caller) {
            if (promise->self && !*promise->self) return false;
        }
        return true;
    }

    void Begin() {
        task->handle_.promise().fiber = this;
        waiting = task->handle_;
        Resume();
    }

    void Resume() {
        // The coroutine that waited may end and be destroyed during this run, so no pointer to its
        // promise is kept; the next Park sets both fields again.
        innermost = nullptr;
        std::exchange(waiting, {}).resume();
        if (!task->handle_.done()) return;
        ended = true;
        Guarded([this] { task->await_resume(); });
    }
};

namespace {

using detail::Fiber;

/// Frame times are sums of floats, so a wait of a whole number of frames must not spill into one more.
constexpr double kTolerance = 1e-4;

struct Scheduler {
    std::vector<std::shared_ptr<Fiber>> fibers;
};

std::vector<std::shared_ptr<Fiber>>& Fibers() { return Immortal<Scheduler>().fibers; }

TaskHandle Launch(Object* owner, const std::shared_ptr<Fiber>& fiber) {
    if (owner) fiber->owner = Ref<Object>(owner);
    if (!fiber->IsRunning()) return {};
    Fibers().push_back(fiber);
    fiber->Begin();
    return TaskHandle(fiber);
}

Wait WaitOn(double (*clock)(), float seconds) {
    // With the clock at 10, a wait of half a second ends at 10.4999. A wait of zero is past its
    // end at once, so the frame test is what holds it until the next frame.
    return {Tasks::Phase::Update, [clock, end = clock() + seconds - kTolerance, frame = Time::Frame()] {
                return clock() >= end && Time::Frame() > frame;
            }};
}

}  // namespace

bool TaskHandle::IsRunning() const {
    const auto fiber = fiber_.lock();
    return fiber && fiber->IsRunning();
}

void TaskHandle::Cancel() {
    // The frame is not destroyed here, because the task may be cancelling itself and is then still
    // running.
    if (const auto fiber = fiber_.lock()) fiber->ended = true;
}

TaskHandle Tasks::Start(Object* owner, Task task) {
    const auto fiber = std::make_shared<Fiber>();
    fiber->task.emplace(std::move(task));
    return Launch(owner, fiber);
}

TaskHandle Tasks::Start(Object* owner, std::function<Task()> lambda) {
    const auto fiber = std::make_shared<Fiber>();
    fiber->lambda = std::move(lambda);
    fiber->task.emplace(fiber->lambda());
    return Launch(owner, fiber);
}

void Tasks::CancelAllOf(const Object& owner) {
    for (const auto& fiber : Fibers()) {
        if (fiber->owner && fiber->owner->Get() == &owner) fiber->ended = true;
    }
}

void Tasks::Resume(Phase phase) {
    // Works on a copy, since a resumed task may start others and grow the list. `IsRunning` comes
    // before `isOver`, whose condition may use an owner that is gone.
    for (const auto& fiber : std::vector(Fibers())) {
        if (fiber->phase != phase || !fiber->waiting || !fiber->IsRunning()) continue;
        bool due = false;
        if (!Guarded([&] { due = fiber->isOver(); })) fiber->ended = true;
        if (due) fiber->Resume();
    }
}

void Tasks::Sweep() {
    // The destructors of a task's locals may start tasks, so the dead are freed only once the list is whole again.
    const std::vector before = Fibers();
    std::erase_if(Fibers(), [](const auto& fiber) { return !fiber->IsRunning(); });
}

void Wait::Park(detail::PromiseBase& promise, std::coroutine_handle<> waiting) {
    Fiber& fiber = *promise.fiber;
    fiber.innermost = &promise;
    fiber.waiting = waiting;
    fiber.phase = phase;
    fiber.isOver = std::move(isOver);
}

Wait Seconds(float gameSeconds) { return WaitOn(Time::Now, gameSeconds); }
Wait RealSeconds(float seconds) { return WaitOn(Time::RealNow, seconds); }
Wait NextFrame() { return RealSeconds(0); }

Wait EndOfFrame() {
    return {Tasks::Phase::EndOfFrame, [] { return true; }};
}

Wait PhysicsStep() {
    return {Tasks::Phase::FixedStep, [] { return true; }};
}

Wait Until(std::function<bool()> condition) { return {Tasks::Phase::Update, std::move(condition), true}; }

Async<bool> Until(std::function<bool()> condition, float timeoutSeconds) {
    const double end = Time::RealNow() + timeoutSeconds;
    bool met = false;
    co_await Until([&] {
        // The condition is tested before the deadline, so success on the last test still counts.
        // The captured locals stay in this coroutine's frame during the wait.
        met = condition();
        return met || Time::RealNow() >= end;
    });
    co_return met;
}
