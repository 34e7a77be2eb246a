#pragma once

#include <map>
#include <string>

/// The attribution service's names for the events that it counts, and the two moments that send them.
namespace AdjustEventData {

/// By the level that was won.
inline const std::map<int, std::string> GPLevelEvents{{3, "q4tz7m"},   {5, "v8rb3n"},  {10, "w5cy9k"}, {15, "p2nd6x"},
                                                      {20, "h7qt4r"},  {30, "z3mf8c"}, {60, "n6vk2q"}, {120, "c9xr5w"},
                                                      {180, "t4bn7y"}, {220, "r8kw3v"}};

inline constexpr const char* purchase_newplayeroffer = "m5ty2h";
inline constexpr const char* purchase_no_ads = "f7nc4z";
inline constexpr const char* IAP_INCOME = "b3qv8p";

/// `level` is the number of the level just won, before it rises. Most levels send nothing.
void ReportLevelWon(int level);
/// For every shop row granted, whether the store or the player's items paid for it.
void ReportShopGrant(int shopRowId);

}  // namespace AdjustEventData
