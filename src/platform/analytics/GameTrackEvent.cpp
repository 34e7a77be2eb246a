/*
 * Sends game events and user properties to every registered tracker and writes them to the log.
 * Init fills the tracker list, and the calls then loop over it. TrackEvent first gathers the
 * current level, progress and prop counts into super properties, then sends the event itself. The
 * user property calls share one helper that takes the tracker operation as a member pointer.
 */
#include "platform/analytics/GameTrackEvent.h"

#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "platform/analytics/Trackers.h"

// Pads with zeros but never cuts: 7 gives "007" and 1234 gives "1234".
std::string GameTrackEventConfig::GetLevelID(int index) { return fmt::format("{:03}", index); }

namespace GameTrackEvent {
namespace {

auto& trackers() { return Immortal<std::vector<std::unique_ptr<ITracker>>>(); }

// Spells a value for the log only. An array that starts with an object becomes a flat list, so
// [{"a":1},{"b":"x"}] gives "a:1,b:x,". Null gives nothing, a string loses its quotes, and the
// rest stays JSON.
std::string Spell(const Json& value) {
    if (!value.is_array() || value.empty() || !value[0].is_object()) {
        return value.is_null() ? "" : value.is_string() ? value.get<std::string>() : WriteJson(value);
    }
    std::string text;
    for (const Json& map : value) {
        for (const auto& [key, entry] : map.items()) text += fmt::format("{}:{},", key, Spell(entry));
    }
    return text;
}

void LogLine(const std::string& label, const Json& properties) {
    // Leaving early saves the work of spelling every property when logging is off.
    if (!Log::IsEnabled()) return;
    std::vector<std::string> entries;
    for (const auto& [key, value] : properties.items()) entries.push_back(key + ": " + Spell(value));
    FerolinLogger::Log("Analysis",
                       fmt::format("onEvent - {}{}{}", label, entries.empty() ? "" : ", ", fmt::join(entries, ",")));
}

void SendToAll(const std::string& label, void (ITracker::*operation)(const Json&), const Json& param) {
    LogLine(label, param);
    for (const auto& tracker : trackers()) ((*tracker).*operation)(param);
}

void SendSuperProperties() {
    const ItemController& items = ItemController::instance();
    // Events can be sent before the items are ready. Counts are then 0 and the level is -1, which
    // keeps that case apart from a real level.
    const auto held = [&](ItemId item) { return items.IsInit() ? items.GetItemCount(item) : 0; };
    const auto boxes = static_cast<float>(GlobalConfig::maxMatchObjNum);
    SetSuperProperties({
        {"version", GlobalConfig::AppVersion},
        {"ditch_name", GlobalConfig::AppID},
        {"level", items.IsInit() ? Saved<PlayerSaveData>().level : -1},
        {"progress",
         boxes > 0 ? static_cast<int>(static_cast<float>(GlobalConfig::currentMatchObjNum) / boxes * 100) : 0},
        {"prop01", held(ItemId::AddSpareItem)},
        {"prop02", held(ItemId::BreakItem)},
        {"prop03", held(ItemId::ClearNail)},
        {GameTrackEventConfig::level_id, realLevelId && items.IsInit() ? realLevelId() : 0},
        {"BMS", BMSConfig::isReceiveBms ? "1" : "0"},
        {"USEREMOTE", GlobalConfig::isUseRemote ? "1" : "0"},
    });
}

}  // namespace

void Init() {
    // Each run appends another tracker, so a second run would send every event twice.
    trackers().push_back(std::make_unique<TrackerTT>());
    for (const auto& tracker : trackers()) tracker->Init();
}

void TrackEvent(const std::string& name) {
    // The super properties go first, so that they are up to date when the event is sent. They are
    // logged too, so one event writes two lines.
    SendSuperProperties();
    LogLine("eventId:" + name, Json());
    for (const auto& tracker : trackers()) tracker->CallEvent(name);
}

void TrackEvent(const std::string& name, const Json& properties) {
    SendSuperProperties();
    LogLine("eventId:" + name, properties);
    for (const auto& tracker : trackers()) tracker->CallEvent(name, properties);
}

void TrackEventPurchaseShow(const std::vector<int>& ids, const std::string& scene) {
    // The ids travel as one JSON text, not as an array.
    if (!ids.empty()) TrackEvent("Purchase_show", {{"pack_id3", WriteJson(ids, true)}, {"scene", scene}});
}

void SetSuperProperties(const Json& param) { SendToAll("SuperProperties", &ITracker::SetSuperProperties, param); }
// These four share a label, so the log does not tell which operation was called.
void OnUserEventAdd(const Json& param) { SendToAll("userEvent", &ITracker::UserEventAdd, param); }
void OnUserEventUnSet(const Json& param) { SendToAll("userEvent", &ITracker::UserEventUnSet, param); }
void OnUserEventSetOnce(const Json& param) { SendToAll("userEvent", &ITracker::UserEventSetOnce, param); }
void OnUserEventSet(const Json& param) { SendToAll("userEvent", &ITracker::UserEventSet, param); }

}  // namespace GameTrackEvent
