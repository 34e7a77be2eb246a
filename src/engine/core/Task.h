#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"

namespace detail {

struct Fiber;

/// What the scheduler knows of each coroutine in a chain of awaits.
struct PromiseBase {
    PromiseBase() = default;
    /// A member coroutine of an Object is never resumed after that object is gone, whoever awaits it.
    template <class Self, class... Rest>
    explicit PromiseBase(Self& first, Rest&...) {
        if constexpr (std::derived_from<Self, Object>) self = Ref<Object>(&first);
    }

    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().continuation;
        }
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    Fiber* fiber = nullptr;
    PromiseBase* caller = nullptr;
    std::coroutine_handle<> continuation = std::noop_coroutine();
    std::optional<Ref<Object>> self;
    std::exception_ptr error;
};

template <class T>
struct Result {
    void return_value(T returned) { value = std::move(returned); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine on the frame loop. It does nothing until it is awaited or handed to Object::Run.
/// Take its parameters by value: a reference may dangle after the first wait.
template <class T>
class [[nodiscard]] Async {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        using PromiseBase::PromiseBase;
        Async get_return_object() { return Async(Handle::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Async(Async&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Async() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    Handle await_suspend(std::coroutine_handle<Promise> caller) {
        handle_.promise().fiber = caller.promise().fiber;
        handle_.promise().caller = &caller.promise();
        handle_.promise().continuation = caller;
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        return handle_.promise().Take();
    }

private:
    friend detail::Fiber;
    explicit Async(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Lets whoever started a task end it early.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool IsRunning() const;
    /// The task is not resumed again. A task that cancels itself runs on to its next wait.
    void Cancel();

private:
    std::weak_ptr<detail::Fiber> fiber_;
};

namespace Tasks {

enum class Phase { FixedStep, Update, EndOfFrame };

/// Runs a task up to its first wait. Without an owner it ends only by itself.
TaskHandle Start(Object* owner, Task task);
TaskHandle Start(Object* owner, std::function<Task()> lambda);
void CancelAllOf(const Object& owner);

/// Resumes the tasks that wait in this phase and are due.
void Resume(Phase phase);
/// Frees the tasks that have ended or lost their owner.
void Sweep();

}  // namespace Tasks

/// What a task awaits; see the functions below.
struct [[nodiscard]] Wait {
    Tasks::Phase phase;
    std::function<bool()> isOver;
    bool testAtOnce = false;

    bool await_ready() const { return testAtOnce && isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Park(waiting.promise(), waiting);
    }
    void await_resume() const {}

private:
    void Park(detail::PromiseBase& promise, std::coroutine_handle<> waiting);
};

Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait PhysicsStep();
/// Tests the condition now, then once a frame.
Wait Until(std::function<bool()> condition);
/// The same for at most so many real seconds. False when the time ran out.
Async<bool> Until(std::function<bool()> condition, float timeoutSeconds);
