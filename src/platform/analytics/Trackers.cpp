/*
 * Passes each tracker call on to the SDK's single instance, with JSON properties turned into text
 * on the way.
 */
#include "platform/analytics/Trackers.h"

#include "platform/sdk/OrvaneSDK.h"

namespace {

OrvaneSDK& Sdk() { return OrvaneSDK::instance(); }

// Null properties become an empty object first, so the SDK is given the text of an object and not
// "null".
std::string Spell(const Json& properties) {
    return WriteJson(properties.is_null() ? Json::object() : properties, true);
}

}  // namespace

// An event without properties has an SDK call of its own, so no empty object is sent.
void TrackerTT::CallEvent(const std::string& eventName) { Sdk().TrackEvent1(eventName); }
void TrackerTT::CallEvent(const std::string& eventName, const Json& properties) {
    Sdk().TrackEvent2(eventName, Spell(properties));
}
void TrackerTT::SetSuperProperties(const Json& properties) { Sdk().SetSuperProperties(Spell(properties)); }
void TrackerTT::UserEventAdd(const Json& properties) { Sdk().UserEventAdd(Spell(properties)); }
void TrackerTT::UserEventUnSet(const Json& properties) { Sdk().UserEventUnSet(Spell(properties)); }
void TrackerTT::UserEventSetOnce(const Json& properties) { Sdk().UserEventSetOnce(Spell(properties)); }
void TrackerTT::UserEventSet(const Json& properties) { Sdk().UserEventSet(Spell(properties)); }
