#pragma once

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/events/GameGlobalEventConfig.h"

/// The one untyped value that an event or a page is handed. Text is always a std::string.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    Payload(const char* text) : value_(std::string(text)) {}
    Payload(std::string_view text) : value_(std::string(text)) {}
    template <class T>
    Payload(T value) : value_(std::move(value)) {}

    bool IsEmpty() const { return !value_.has_value(); }
    template <class T>
    bool Is() const {
        return value_.type() == typeid(T);
    }
    /// Throws, naming both types, when it holds another type.
    template <class T>
    const T& As() const {
        if (!Is<T>()) ThrowWrongType(typeid(T));
        return *std::any_cast<T>(&value_);
    }
    template <class T>
    T Or(T fallback) const {
        return Is<T>() ? As<T>() : fallback;
    }
    /// Text is held as a std::string, so a fallback in quotes reads it as one.
    std::string Or(const char* fallback) const { return Or(std::string(fallback)); }

private:
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    std::any value_;
};

/// The empty base of the records that travel as payloads.
struct Args {};

/// The event bus. A publish is queued and delivered by the per-frame drain, never before Publish returns.
/// The subscribers of one id are called from the last registered to the first.
class PubSubManager : public Singleton<PubSubManager> {
public:
    PubSubManager();

    /// A subscriber holds at most one subscription of each of these two kinds for an id. Both end with the subscriber.
    void Register(const std::string& msgId, Ref<Object> targetId, std::function<void(const Payload&)> callback);
    void Register(const std::string& msgId, Ref<Object> targetId, Action callback);
    void unRegister(const Ref<Object>& targetId);
    void unRegister(const std::string& msgId, const Ref<Object>& targetId);

    void Publish(std::string msgId, Payload param = {});

    /// Delivers all that is queued, and all that is published meanwhile. A failing subscriber ends the drain.
    void Drain();
    /// Adds one more drain to every frame.
    static void AddDrain();

private:
    struct SubscribeData {
        /// The subscriber; empty once it is gone or has unsubscribed.
        Ref<Object> TargetId;
        std::function<void(const Payload&)> Callback0;
        Action Callback1;
    };

    void AddSub(const std::string& msgId, SubscribeData subscription);
    void Notice(const std::string& msgId, const Payload& param);

    std::unordered_map<std::string, std::vector<std::shared_ptr<SubscribeData>>> MsgMap;
    std::deque<std::pair<std::string, Payload>> cbList;
};

inline PubSubManager& Bus() { return PubSubManager::instance(); }
