#pragma once

#include <type_traits>
#include <vector>

#include "foundation/events/PubSubManager.h"

inline namespace TovikGame {

/// Countdown timers on game time. A timer is a method of its owner, and ends with the owner.
/// Registering the same owner and method again restarts the timer. The newest is ticked first.
class TimerManager : public Singleton<TimerManager> {
public:
    TimerManager();

    // The owner's class is taken from the method, so that a subclass may start a timer on an inherited one.
    template <class Owner>
    void Register(float delay, std::type_identity_t<Owner>* targetId, void (Owner::*callback)(), bool loop = false) {
        Add({targetId, KeyOf(callback), [=] { (targetId->*callback)(); }, delay, loop});
    }
    template <class Owner>
    void Register(float delay, std::type_identity_t<Owner>* targetId, void (Owner::*callback)(const Payload&),
                  bool loop = false, Payload param = {}) {
        Add({targetId, KeyOf(callback), [=] { (targetId->*callback)(param); }, delay, loop});
    }

    void UnRegister(const Ref<Object>& targetId) { Remove(targetId, ""); }
    template <class Method>
    void UnRegister(const Ref<Object>& targetId, Method callback) {
        Remove(targetId, KeyOf(callback));
    }

    /// A failing callback ends the tick.
    void Tick();

private:
    struct TimerData {
        /// The owner; empty once it is gone or the timer has stopped.
        Ref<Object> TargetId;
        std::string method;
        Action Callback;
        float Delay;
        bool Loop;
        float CurrTime = Delay;
    };

    template <class Method>
    static std::string KeyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    void Add(TimerData timer);
    /// Without a method, all of the owner's.
    void Remove(const Ref<Object>& targetId, const std::string& method);

    std::vector<std::shared_ptr<TimerData>> List;
};

}  // namespace TovikGame
