#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// The game's one entry for analytics. Properties are written in place: TrackEvent("Build", {{"build_id", 3}}).
/// Before every event the player's level, progress and props are sent again as super properties.
namespace GameTrackEvent {

/// The design number of the level being played. The app connects it.
inline std::function<int()> realLevelId;

/// Until this has run, calls are only logged.
void Init();

void TrackEvent(const std::string& name);
void TrackEvent(const std::string& name, const Json& properties);
/// Nothing without ids.
void TrackEventPurchaseShow(const std::vector<int>& ids, const std::string& scene);

void SetSuperProperties(const Json& param);
void OnUserEventAdd(const Json& param);
void OnUserEventUnSet(const Json& param);
void OnUserEventSetOnce(const Json& param);
void OnUserEventSet(const Json& param);

}  // namespace GameTrackEvent

namespace GameTrackEventConfig {

inline constexpr const char* level_id = "level_only_id";

/// At least three digits.
std::string GetLevelID(int index);

}  // namespace GameTrackEventConfig
