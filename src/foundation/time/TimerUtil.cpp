/*
 * Reads the device clock, corrects it by the last server reading, and derives local days, weeks
 * and countdown units. SetServerTimeStamp stores a pair of readings, GetServerTimeStamp turns them
 * into an offset, and the server dates build on that. Day and week starts of the device clock go
 * through AddLocalDays.
 */
#include "foundation/time/TimerUtil.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace TimerUtil {
namespace {

/// 0 or less while there is no server reading.
int64_t serverInitTime = 0;
// The device clock at the moment serverInitTime was stored. The two have meaning only as a pair.
int64_t serverUpdateTime = 0;

}  // namespace

int64_t GetTimeStamp(bool onlySeconds) {
    const std::chrono::milliseconds now(Clock::UnixMillis());
    return onlySeconds ? std::chrono::round<TimeSpan>(now).count() : now.count();
}

DateTime GetFromTimeStamp(int64_t timeStamp, bool onlySeconds) {
    return ToLocalTime(onlySeconds ? timeStamp : timeStamp / 1000);
}

int64_t GetTimeStampFromDateTime(DateTime dateTime, bool onlySeconds) {
    return dateTime.time_since_epoch().count() * (onlySeconds ? 1 : 1000);
}

void SetServerTimeStamp(int64_t time) {
    constexpr int64_t kYear9999 = 253'370'764'800;
    // A reading that is too late is stored as 0, which puts the server clock back on the device
    // clock.
    serverInitTime = time < kYear9999 ? time : 0;
    serverUpdateTime = GetTimeStamp();
}

int64_t GetServerTimeStamp(bool onlySeconds) {
    // With a reading of 1000 taken at device second 940 the server is 60 ahead, so at device
    // second 950 it shows 1010.
    const int64_t ahead = serverInitTime > 0 ? serverInitTime - serverUpdateTime : 0;
    return GetTimeStamp(onlySeconds) + ahead * (onlySeconds ? 1 : 1000);
}

// With a device two hours ahead of universal time, 12:00 universal comes out as 10:00.
DateTime GetServerDateTime() { return DateTime(TimeSpan(FromLocalTime(DateTime(TimeSpan(GetServerTimeStamp()))))); }

DateTime GetLocalServerDateTime() { return ToLocalTime(GetServerTimeStamp()); }

int64_t GetServerDateZeroStamp() { return FromLocalTime(DateOf(GetServerDateTime())); }

int64_t AddLocalDays(int64_t timeStamp, int days) {
    // The days are added on the calendar and only then turned into a moment, so days of 23 or 25
    // hours come out right.
    return FromLocalTime(DateOf(ToLocalTime(timeStamp)) + std::chrono::days(days));
}

int64_t GetCurrentDateStamp() { return AddLocalDays(Clock::UnixSeconds(), 0); }

int64_t GetCurrentDayRemainSeconds() {
    return std::max<int64_t>(AddLocalDays(Clock::UnixSeconds(), 1) - GetTimeStamp() + 1, 0);
}

int GetCurrentDayOfWeek() {
    const std::chrono::weekday today(std::chrono::floor<std::chrono::days>(ToLocalTime(Clock::UnixSeconds())));
    return static_cast<int>(today.c_encoding());
}

int64_t GetCurrentWeekMondayTimeStamp() { return GetZeroTimeStampDayOfWeek(1); }

int64_t GetZeroTimeStampDayOfWeek(int day) {
    // Turns Sunday 0 into 6 and Monday 1 into 0. On a Wednesday this is 2, so day 1 lies 2 days
    // back and day 7 lies 4 ahead.
    const int daysSinceMonday = (GetCurrentDayOfWeek() + 6) % 7;
    return AddLocalDays(Clock::UnixSeconds(), day - 1 - daysSinceMonday);
}

std::string GetDateTimeFormatJson(DateTime dateTime) { return FormatDateTime(dateTime, "yyyy-MM-dd HH:mm:ss"); }

bool IsToday(const std::string& key) {
    // The marker holds the midnight of the day it was set, so it stops matching on another day
    // without being cleared.
    return Prefs::GetString("today_" + key) == std::to_string(GetCurrentDateStamp());
}

void SetToday(const std::string& key) { Prefs::SetString("today_" + key, std::to_string(GetCurrentDateStamp())); }

void OutCountDownTime(int64_t time, int64_t& d, int64_t& h, int64_t& m, int64_t& s) {
    time = std::max<int64_t>(time, 0);
    d = time / DailyTimeSceond;
    h = time / 3600 % 24;
    m = time / 60 % 60;
    s = time % 60;
}

std::string FormatRemainingPassTime(TimeSpan remainingPassTime, int detailLevel) {
    int64_t d = 0, h = 0, m = 0, s = 0;
    OutCountDownTime(remainingPassTime.count(), d, h, m, s);
    const std::array units{fmt::format("{}D", d), fmt::format("{}H", h), fmt::format("{}M", m),
                           fmt::format("{:02}S", s)};
    // With nothing above 0 the seconds are taken, so an empty time gives "00S".
    const int first = d > 0 ? 0 : h > 0 ? 1 : m > 0 ? 2 : 3;
    // The clamp prints at least one unit and keeps the span inside the array: 247 seconds give "4M
    // 07S" even at level 4.
    return fmt::format("{}", fmt::join(std::span(units).subspan(first, std::clamp(detailLevel, 1, 4 - first)), " "));
}

}  // namespace TimerUtil
