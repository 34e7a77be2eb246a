#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/DateTime.h"

// Ways to spell times and dates that no page uses at present.

namespace TimerUtil {

/// The two largest units: "1d5h" with `showTip`, else "1:5". A second unit of 0 is left out.
std::string GetCountDownTimeStr(int64_t time, bool showTip);
std::string GetCountDownTime_Colon_Two(int64_t time);
std::string GetCountDownTime_Colon_Three(int64_t time);
std::string GetCountDownTime_Letter_Two(int64_t time);
std::string GetCountDownTime_Letter_Three(int64_t time);
std::string GetCountDownTime_GuestFormat_1(int64_t time);
std::string GetCountDownTime_GuestFormat_2(int64_t time);
std::string GetCountDownTime_Minute_Second(int64_t time);

}  // namespace TimerUtil

/// Its stamps are milliseconds, read as a wall clock without a zone.
namespace DateExtension {

constexpr int oneMinuteS = 60, oneHourS = 3600, oneDayS = 86400;

int64_t TimeStamp();
::DateTime DateTime(int64_t timeStamp);
std::string StampToYMDcn(int64_t timeStamp);
std::string StampToYMD(int64_t timeStamp);
std::string StampToYMDHMScn(int64_t timeStamp);
std::string StampToYMDHMS(int64_t timeStamp);
std::string GetTimeStrType(int64_t time, int index = 0);
std::string SecoundToDHMS(int second);
std::string Pad(int num, int len = 2);

}  // namespace DateExtension

/// Dates are the device's local ones. A text that is no date throws.
namespace Utils {

std::string GetSystemTime();
std::string GetSystemDay();
std::string GetFloorHour();
std::string SystimeToDay(const std::string& time);
std::string TimeAddSeconds(int seconds, const std::string& time);
int TimeCompare(const std::string& end);
int DateDiff(DateTime start, DateTime end);
int DateDiff(const std::string& start, const std::string& end);
int64_t DateDiffToSeconds(const std::string& startDay, const std::string& endDay);
/// From now; 0 for an empty text.
int64_t GetTimeSpan(const std::string& end);
int64_t GetTimeSpan(const std::string& start, const std::string& end);
int64_t GetTimeStamp(const std::string& time);
std::string SecondToHour(int second);
std::string SecondToMin(float second);
std::string ConvertCountToTime(int numberOfA);

}  // namespace Utils
