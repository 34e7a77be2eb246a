/*
 * Defines the interface through which events and user properties reach one analytics destination,
 * and an implementation for one SDK. Events carry a name with optional properties; the remaining
 * calls carry a JSON object alone.
 */
#pragma once

#include <string>

#include "engine/core/Json.h"

/// One destination for analytics. Properties are a JSON object.
class ITracker {
public:
    virtual ~ITracker() = default;
    // Optional to override: a destination with nothing to set up keeps this empty body, as
    // TrackerTT does.
    virtual void Init() {}
    // A subclass that overrides just one of these two overloads hides the other from calls through
    // its own type.
    virtual void CallEvent(const std::string& eventName) = 0;
    virtual void CallEvent(const std::string& eventName, const Json& properties) = 0;
    virtual void SetSuperProperties(const Json& properties) = 0;
    virtual void UserEventAdd(const Json& properties) = 0;
    virtual void UserEventUnSet(const Json& properties) = 0;
    virtual void UserEventSetOnce(const Json& properties) = 0;
    virtual void UserEventSet(const Json& properties) = 0;
};

/// Hands everything to the SDK, as indented JSON text.
class TrackerTT : public ITracker {
public:
    void CallEvent(const std::string& eventName) override;
    void CallEvent(const std::string& eventName, const Json& properties) override;
    void SetSuperProperties(const Json& properties) override;
    void UserEventAdd(const Json& properties) override;
    void UserEventUnSet(const Json& properties) override;
    void UserEventSetOnce(const Json& properties) override;
    void UserEventSet(const Json& properties) override;
};
