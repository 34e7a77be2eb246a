#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"

template <class T>
class Async;
using Task = Async<void>;
class TaskHandle;
using Action = std::function<void()>;

/// Anything with an identity and a lifetime: it can be held by a Ref, and owns tasks and tweens.
class Object {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique within the run, and never 0.
    int Id() const { return id_; }
    bool IsAlive() const { return life_ != nullptr; }
    const std::shared_ptr<const void>& Life() const { return life_; }

    /// Starts a task now. It ends with this object at the latest.
    TaskHandle Run(Task task);
    /// The same for a coroutine lambda, whose captures are kept for as long as it runs.
    TaskHandle Run(std::function<Task()> lambda);
    void StopTasks();

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class F>
    auto WhileAlive(F callback) {
        return [self = Ref<Object>(this), callback = std::move(callback)](auto&&... arguments)
            requires std::invocable<const F&, decltype(arguments)...>
        {
            if (self) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Makes every Ref to this object test false from now on.
    void EndLife() { life_.reset(); }

private:
    int id_;
    std::shared_ptr<const void> life_;
};
