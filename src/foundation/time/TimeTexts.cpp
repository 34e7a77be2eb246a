/*
 * Spells durations and dates as text. A countdown is split once into days, hours, minutes and
 * seconds, a first unit is chosen, and one of two writers prints from there with letters or
 * colons. The date functions turn a stamp or a text into a DateTime and pass it with a pattern to
 * FormatDateTime. Nothing is kept between calls: whatever depends on the present reads the device
 * clock anew.
 */
#include "foundation/time/TimeTexts.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "foundation/time/TimerUtil.h"

namespace {

/// Days, hours, minutes and seconds.
struct Units : std::array<int64_t, 4> {
    // The four elements are filled as out parameters, so 93784 becomes 1, 2, 3 and 4.
    explicit Units(int64_t time) : array{} { TimerUtil::OutCountDownTime(time, at(0), at(1), at(2), at(3)); }

    /// The first that is not 0, but no later than `last`.
    int Largest(int last) const {
        // The cap leaves room for the units that a caller prints after this one. With a cap of 2,
        // a time of 45 stops at the minutes although they are 0.
        int unit = 0;
        while (unit < last && at(unit) == 0) ++unit;
        return unit;
    }

    /// The last of the `count` units is dropped when it is 0.
    std::string WithLetters(int first, int count, std::string_view letters = "DHMS") const {
        std::string text;
        // The bound of 4 lets a caller start at the seconds and still ask for two or three units:
        // 45 gives "45S". A 0 before the last place is kept, as in "1D0H5M".
        for (int unit = first; unit < std::min(first + count, 4); ++unit) {
            if (unit < first + count - 1 || at(unit) != 0) text += fmt::format("{}{}", at(unit), letters[unit]);
        }
        return text;
    }

    // The range is not cut at the seconds, so `first + count` must not exceed 4. The width applies
    // to each joined unit.
    std::string WithColons(int first, int count) const {
        return fmt::format("{:02}", fmt::join(begin() + first, begin() + first + count, ":"));
    }
};

DateTime Now() { return ToLocalTime(Clock::UnixSeconds()); }

}  // namespace

namespace TimerUtil {

std::string GetCountDownTimeStr(int64_t time, bool showTip) {
    const Units units(time);
    // The cap of 2 keeps `first + 1` inside the array. 45 seconds give "0:45", and 3605 give "1",
    // since the minutes are 0 and the seconds are never looked at.
    const int first = units.Largest(2);
    if (showTip) return units.WithLetters(first, 2, "dhms");
    return units[first + 1] == 0 ? std::to_string(units[first]) : fmt::format("{}:{}", units[first], units[first + 1]);
}

std::string GetCountDownTime_Colon_Two(int64_t time) { return Units(time).WithColons(Units(time).Largest(2), 2); }
// Starts at the days or the hours: 93784 gives "01:02:03" without its seconds, and 90 gives
// "00:01:30".
std::string GetCountDownTime_Colon_Three(int64_t time) { return Units(time).WithColons(Units(time).Largest(1), 3); }
std::string GetCountDownTime_Letter_Two(int64_t time) { return Units(time).WithLetters(Units(time).Largest(3), 2); }
std::string GetCountDownTime_Letter_Three(int64_t time) { return Units(time).WithLetters(Units(time).Largest(3), 3); }

// Below an hour this is minutes and seconds, as "01:30"; from then on letters tell hours from
// days, as "1H" for 3600.
std::string GetCountDownTime_GuestFormat_1(int64_t time) {
    return time < DateExtension::oneHourS ? GetCountDownTime_Colon_Two(time) : GetCountDownTime_Letter_Two(time);
}

std::string GetCountDownTime_GuestFormat_2(int64_t time) {
    return time < DailyTimeSceond ? GetCountDownTime_Colon_Three(time) : GetCountDownTime_Letter_Three(time);
}

std::string GetCountDownTime_Minute_Second(int64_t time) {
    return fmt::format("{}m{}s", Units(time)[2], Units(time)[3]);
}

}  // namespace TimerUtil

namespace DateExtension {

int64_t TimeStamp() { return Clock::UnixMillis(); }
::DateTime DateTime(int64_t timeStamp) { return ::DateTime(TimeSpan(timeStamp / 1000)); }
// FormatDateTime replaces only the field names, so the characters between them stay as they are.
std::string StampToYMDcn(int64_t timeStamp) { return FormatDateTime(DateTime(timeStamp), "yyyy年MM月dd日"); }
std::string StampToYMD(int64_t timeStamp) { return FormatDateTime(DateTime(timeStamp), "yyyy/MM/dd"); }
std::string StampToYMDHMScn(int64_t timeStamp) {
    return FormatDateTime(DateTime(timeStamp), "yyyy年MM月dd日 HH时mm分ss秒");
}
std::string StampToYMDHMS(int64_t timeStamp) { return FormatDateTime(DateTime(timeStamp), "yyyy/MM/dd HH:mm:ss"); }

// An index other than 0 or 1 gives an empty text.
std::string GetTimeStrType(int64_t time, int index) {
    return index == 1 ? StampToYMDHMS(time) : index == 0 ? FormatDateTime(DateTime(time), "MM/dd HH:mm") : "";
}

// Units of 0 are skipped wherever they stand, but the seconds always remain: 3605 gives "01时05秒".
std::string SecoundToDHMS(int second) {
    const Units units(second);
    return (units[0] > 0 ? fmt::format("{}天", units[0]) : "") +
           (units[1] > 0 ? fmt::format("{:02}时", units[1]) : "") +
           (units[2] > 0 ? fmt::format("{:02}分", units[2]) : "") + fmt::format("{:02}秒", units[3]);
}

// The width is at least 1 because fmt rejects a negative one. A longer number is not cut.
std::string Pad(int num, int len) { return fmt::format("{:0>{}}", num, std::max(len, 1)); }

}  // namespace DateExtension

namespace Utils {

std::string GetSystemTime() { return TimerUtil::GetDateTimeFormatJson(Now()); }
std::string GetSystemDay() { return FormatDateTime(Now(), "yyyy-MM-dd"); }
// The zeros in the pattern are plain text, which rounds down: 14:37:12 becomes 14:00:00.
std::string GetFloorHour() { return FormatDateTime(Now(), "yyyy-MM-dd HH:00:00"); }
std::string SystimeToDay(const std::string& time) { return FormatDateTime(ParseDateTime(time), "yyyy-MM-dd"); }

std::string TimeAddSeconds(int seconds, const std::string& time) {
    return TimerUtil::GetDateTimeFormatJson(ParseDateTime(time) + TimeSpan(seconds));
}

// Comparing the texts orders the times only because the format has fixed widths and runs from year
// to second; `end` must be spelled the same way. The result is positive while `end` lies ahead.
int TimeCompare(const std::string& end) { return end.compare(GetSystemTime()); }
// Counts the midnights between the two, not spans of 24 hours: 23:59 to 00:01 on the next day is
// 1. It is negative when `end` is on an earlier day.
int DateDiff(DateTime start, DateTime end) {
    return static_cast<int>((DateOf(end) - DateOf(start)) / std::chrono::days(1));
}
int DateDiff(const std::string& start, const std::string& end) {
    return DateDiff(ParseDateTime(start), ParseDateTime(end));
}

int64_t DateDiffToSeconds(const std::string& startDay, const std::string& endDay) {
    return DateDiff(startDay, endDay) * TimerUtil::DailyTimeSceond;
}

// Both sides are wall clock times, so the difference is too. It turns negative once `end` has
// passed.
int64_t GetTimeSpan(const std::string& end) { return end.empty() ? 0 : (ParseDateTime(end) - Now()).count(); }
int64_t GetTimeSpan(const std::string& start, const std::string& end) {
    return GetTimeStamp(end) - GetTimeStamp(start);
}
// The text is read without a zone, so this is not a Unix stamp unless the text is in universal
// time. Use it for differences, as GetTimeSpan does.
int64_t GetTimeStamp(const std::string& time) { return ParseDateTime(time).time_since_epoch().count(); }
// The hours do not wrap into days: 90000 gives "25:00:00".
std::string SecondToHour(int second) {
    return fmt::format("{:02}:{:02}:{:02}", second / 3600, second % 3600 / 60, second % 60);
}

std::string SecondToMin(float second) {
    // Well inside int64_t, where a float converts safely.
    constexpr float kLongest = 1e15f;
    // Infinities and NaN have no integer value and count as 0. The fraction is cut off, so 125.9
    // gives "02:05".
    const auto whole = std::isfinite(second) ? static_cast<int64_t>(std::clamp(second, -kLongest, kLongest)) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string ConvertCountToTime(int numberOfA) {
    if (numberOfA < 60) return fmt::format("{}m", numberOfA);
    return numberOfA % 60 == 0 ? fmt::format("{}h", numberOfA / 60)
                               : fmt::format("{}h {}m", numberOfA / 60, numberOfA % 60);
}

}  // namespace Utils
