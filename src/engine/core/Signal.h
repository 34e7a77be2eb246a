#pragma once

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

/// A list of listeners, called in the order they were added. A listener ends with its owner.
template <class... Arguments>
class Signal {
public:
    void Add(Ref<Object> owner, std::function<void(Arguments...)> callback) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        listeners_.push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(callback)}));
    }

    void Remove(const Ref<Object>& owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner) listener->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& listener : listeners_) listener->owner = nullptr;
    }

    /// Listeners may add and remove listeners meanwhile: a removed one is not called, nor is a new one.
    void operator()(Arguments... arguments) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->owner) Guarded([&] { listener->callback(arguments...); });
        }
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Arguments...)> callback;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};
