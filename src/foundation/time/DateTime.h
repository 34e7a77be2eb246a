#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A date and time as a wall clock shows it, in no particular zone.
using DateTime = std::chrono::local_seconds;
using TimeSpan = std::chrono::seconds;

inline constexpr DateTime kMinDateTime{std::chrono::local_days(std::chrono::year(1) / 1 / 1)};

/// Fills in "yyyy", "MM", "dd", "HH", "mm" and "ss".
std::string FormatDateTime(DateTime time, std::string pattern);
/// Reads "yyyy-MM-dd", "yyyy/MM/dd" or "MM/dd/yyyy", with or without "HH:mm:ss". Throws for anything else.
DateTime ParseDateTime(const std::string& text);

/// What the device's wall clock shows at that moment, and back.
DateTime ToLocalTime(int64_t unixSeconds);
int64_t FromLocalTime(DateTime local);

inline DateTime DateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
