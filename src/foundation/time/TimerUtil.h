#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/JsonMapper.h"
#include "foundation/time/DateTime.h"

struct ServerTimeData {
    int64_t time = 0;  ///< Unix seconds
    JSON_MEMBERS(time)
};

/// The game's clock. Stamps are Unix seconds; days begin at the device's local midnight, and weeks on Monday.
namespace TimerUtil {

constexpr int64_t DailyTimeSceond = 86400;
constexpr int64_t WeeklyTimeSceond = 604800;

/// The device clock, rounded to the nearest second; in milliseconds without `onlySeconds`.
int64_t GetTimeStamp(bool onlySeconds = true);
DateTime GetFromTimeStamp(int64_t timeStamp, bool onlySeconds = true);
int64_t GetTimeStampFromDateTime(DateTime dateTime, bool onlySeconds = true);

/// From then on the server clock is this reading plus the device seconds since. Until then it is the device clock.
void SetServerTimeStamp(int64_t time);
int64_t GetServerTimeStamp(bool onlySeconds = true);
/// The server's universal time, moved back once more by the device's offset. Saved pass times rely on the shift.
DateTime GetServerDateTime();
DateTime GetLocalServerDateTime();
int64_t GetServerDateZeroStamp();

/// Today's local midnight.
int64_t GetCurrentDateStamp();
/// The local midnight so many calendar days after the day of a stamp, also across a change of the clocks.
int64_t AddLocalDays(int64_t timeStamp, int days);
int64_t GetCurrentDayRemainSeconds();
/// Sunday 0 to Saturday 6.
int GetCurrentDayOfWeek();
int64_t GetCurrentWeekMondayTimeStamp();
/// The midnight of this week's Monday (1) to Sunday (7).
int64_t GetZeroTimeStampDayOfWeek(int day);
std::string GetDateTimeFormatJson(DateTime dateTime);

/// Once-a-day markers in the preferences.
bool IsToday(const std::string& key);
void SetToday(const std::string& key);

/// At most `detailLevel` units, from the largest: "1D 5H", "4M 07S".
std::string FormatRemainingPassTime(TimeSpan remainingPassTime, int detailLevel = 2);
/// A negative time counts as 0.
void OutCountDownTime(int64_t time, int64_t& d, int64_t& h, int64_t& m, int64_t& s);

}  // namespace TimerUtil
