/*
 * Checks how device time, server time and calendar days are worked out, and how durations and
 * dates are turned into text. The tests set a fake device clock and, where the zone matters, the
 * TZ variable of the process, then compare results with Unix times worked out beforehand. The
 * calendar cases run one test body over zones chosen for days and weeks of unusual length.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "foundation/time/TimeTexts.h"
#include "foundation/time/TimerUtil.h"
#include "support/EngineTest.h"

namespace {

// Zones written out in full, so that they need no zone database.
constexpr const char* kShanghai = "CST-8";
// POSIX gives the offset as what must be added to local time to reach UTC, so EST5 lies five hours
// behind UTC and CST-8 eight hours ahead.
constexpr const char* kNewYorkWinter = "EST5";
// Summer time runs from the last Sunday of March, at the default hour of 02:00, to the last Sunday
// of October at 03:00.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
/// Its clocks go forward at midnight on a Friday, so one day has no midnight and one week is an hour short.
constexpr const char* kCairo = "EET-2EEST,M4.5.5/0,M10.5.4/24";
/// Made up: its clocks jump from 23:30 to 00:30, so the day begins at half past midnight.
constexpr const char* kHalfHourJump = "XST-2XDT,M4.5.5/23:30,M10.5.4/24";

// Changes the zone for the whole process. The tzset call makes the C library read the new value,
// which not every conversion function does by itself.
void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

// The clock counts in milliseconds, hence the factor.
void SetDeviceTime(int64_t unixSeconds) { Clock::Set(unixSeconds * 1000); }

using TimerUtilTest = EngineTest;

TEST_F(TimerUtilTest, DeviceSecondsRoundHalfToEven) {
    // A half goes to the even neighbour: 1.5 becomes 2 and 2.5 also becomes 2, while 2.501 becomes
    // 3.
    for (const auto& [millis, seconds] : {std::pair{1500, 2}, {2500, 2}, {2501, 3}, {2499, 2}}) {
        Clock::Set(millis);
        EXPECT_EQ(TimerUtil::GetTimeStamp(), seconds) << millis;
        EXPECT_EQ(TimerUtil::GetTimeStamp(false), millis);
    }
}

TEST_F(TimerUtilTest, TheServerClockMovesWithTheDeviceFromItsOneReading) {
    constexpr int64_t kDevice = 1'700'000'000, kServer = 1'800'000'000;
    SetDeviceTime(kDevice);
    // Until a server time is set, the device time stands in for it.
    EXPECT_EQ(TimerUtil::GetServerTimeStamp(), kDevice);

    TimerUtil::SetServerTimeStamp(kServer);
    SetDeviceTime(kDevice + 30);
    // The one reading fixes a difference of 100,000,000 seconds between the clocks, so 30 more
    // device seconds show up as 30 more server seconds.
    EXPECT_EQ(TimerUtil::GetServerTimeStamp(), kServer + 30);
    EXPECT_EQ(TimerUtil::GetServerTimeStamp(false), (kServer + 30) * 1000);
}

TEST_F(TimerUtilTest, TheServerDateTimeReadsUniversalTimeLessTheDeviceOffset) {
    constexpr int64_t kNewYearNoon = 1'704'110'400;  // 2024-01-01 12:00 UTC
    TimerUtil::SetServerTimeStamp(kNewYearNoon);
    // The device's offset is taken away from UTC, not added. Noon less 8 hours gives 04:00 in
    // Shanghai, and noon less minus 5 hours gives 17:00 in New York.
    for (const auto& [zone, shown] :
         {std::pair{kShanghai, "2024-01-01 04:00:00"}, {kNewYorkWinter, "2024-01-01 17:00:00"}}) {
        UseZone(zone);
        EXPECT_EQ(TimerUtil::GetDateTimeFormatJson(TimerUtil::GetServerDateTime()), shown) << zone;
    }
    // The loop leaves New York as the zone, so the local form adds its minus 5 hours to noon and
    // reads 07:00.
    EXPECT_EQ(TimerUtil::GetDateTimeFormatJson(TimerUtil::GetLocalServerDateTime()), "2024-01-01 07:00:00");
}

/// What the calendar must say at one moment in one zone.
struct Calendar {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* zone;
    // Unix seconds, like the two fields below.
    int64_t now;
    int64_t midnight;  ///< of today
    int64_t monday;    ///< midnight of this week's Monday
    int dayOfWeek;     ///< Sunday 0
};

// Found by googletest through the argument's type, so that a failing case is shown by name rather
// than as raw bytes.
void PrintTo(const Calendar& when, std::ostream* out) { *out << when.name; }

class DayAndWeek : public EngineTest, public testing::WithParamInterface<Calendar> {};

TEST_P(DayAndWeek, BeginAtLocalMidnight) {
    const Calendar& when = GetParam();
    UseZone(when.zone);
    SetDeviceTime(when.now);
    EXPECT_EQ(TimerUtil::GetCurrentDateStamp(), when.midnight);
    EXPECT_EQ(TimerUtil::GetCurrentDayOfWeek(), when.dayOfWeek);
    EXPECT_EQ(TimerUtil::GetCurrentWeekMondayTimeStamp(), when.monday);
    EXPECT_EQ(TimerUtil::GetZeroTimeStampDayOfWeek(1), when.monday);
    // The two functions number Sunday differently: the current day reports it as 0, while this one
    // expects 7, the end of a week that begins on Monday.
    EXPECT_EQ(TimerUtil::GetZeroTimeStampDayOfWeek(when.dayOfWeek == 0 ? 7 : when.dayOfWeek), when.midnight);
}

// Elapsed seconds and wall clock disagree on these days. In Berlin, noon comes 39600 seconds (11
// hours) after midnight when summer time begins, and 46800 (13 hours) when it ends, so subtracting
// the time of day from now would miss midnight. In the Cairo week, Saturday starts 428400 seconds
// after Monday, 119 hours instead of 120, so counting back in days of 86400 seconds would miss
// Monday.
INSTANTIATE_TEST_SUITE_P(
    Zones, DayAndWeek,
    testing::Values(
        // Monday 01:30 there, still Sunday in UTC
        Calendar{"ShanghaiMondayWhileSundayInUtc", kShanghai, 1'704'648'600, 1'704'643'200, 1'704'643'200, 1},
        // Sunday 11:00 there: the week began six days earlier
        Calendar{"ShanghaiSunday", kShanghai, 1'704'596'400, 1'704'556'800, 1'704'038'400, 0},
        // Sunday 22:00 there, already Monday in UTC
        Calendar{"NewYorkSundayWhileMondayInUtc", kNewYorkWinter, 1'704'682'800, 1'704'603'600, 1'704'085'200, 0},
        // The Sundays on which summer time begins and ends: midnight had the other offset
        Calendar{"BerlinSummerTimeBegins", kBerlin, 1'711'879'200, 1'711'839'600, 1'711'321'200, 0},
        Calendar{"BerlinSummerTimeEnds", kBerlin, 1'730'026'800, 1'729'980'000, 1'729'461'600, 0},
        // The day after the jump, in a week one hour short
        Calendar{"CairoWeekAnHourShort", kCairo, 1'714'208'400, 1'714'165'200, 1'713'736'800, 6},
        // The day without a midnight begins at 01:00
        Calendar{"CairoDayWithoutMidnight", kCairo, 1'714'122'000, 1'714'082'400, 1'713'736'800, 5},
        Calendar{"DayBeginningAtHalfPastMidnight", kHalfHourJump, 1'714'208'400, 1'714'167'000, 1'713'736'800, 6}),
    [](const testing::TestParamInfo<Calendar>& info) { return std::string(info.param.name); });

TEST_F(TimerUtilTest, TodaysMarkerLastsUntilLocalMidnight) {
    constexpr int64_t kBeforeMidnightInShanghai = 1'704'643'140;  // 2024-01-07 23:59 there
    UseZone(kShanghai);
    SetDeviceTime(kBeforeMidnightInShanghai);
    EXPECT_FALSE(TimerUtil::IsToday("daily_ranking"));
    TimerUtil::SetToday("daily_ranking");
    EXPECT_TRUE(TimerUtil::IsToday("daily_ranking"));
    // The marker holds the midnight of the day on which it was set, here the start of 7 January in
    // Shanghai, and is compared with the current day's midnight.
    EXPECT_EQ(Prefs::GetString("today_daily_ranking"), "1704556800");

    // 120 seconds after 23:59 it is 00:01 on the next day, so the stored midnight no longer
    // matches.
    SetDeviceTime(kBeforeMidnightInShanghai + 120);
    EXPECT_FALSE(TimerUtil::IsToday("daily_ranking"));
}

TEST_F(TimerUtilTest, CountdownTexts) {
    constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86400;
    // The detail is the largest number of units shown, counted from the biggest one that is not
    // zero.
    const auto pass = [](int64_t seconds, int detail = 2) {
        return TimerUtil::FormatRemainingPassTime(TimeSpan(seconds), detail);
    };
    EXPECT_EQ(pass(kDay + 5 * kHour + 3 * kMinute), "1D 5H");
    EXPECT_EQ(pass(kDay + 5 * kHour + 3 * kMinute + 7, 4), "1D 5H 3M 07S");
    EXPECT_EQ(pass(kDay + 5 * kHour, 1), "1D");
    // A zero between two shown units is kept, and seconds are padded to two digits.
    EXPECT_EQ(pass(2 * kHour + 5, 3), "2H 0M 05S");
    EXPECT_EQ(pass(4 * kMinute + 7), "4M 07S");
    EXPECT_EQ(pass(59), "59S");
    EXPECT_EQ(pass(0), "00S");
    // A time already past reads like zero.
    EXPECT_EQ(pass(-5), "00S");

    const int64_t dhms = kDay + kHour + kMinute + 1;
    EXPECT_EQ(TimerUtil::GetCountDownTimeStr(dhms, true), "1d1h");
    EXPECT_EQ(TimerUtil::GetCountDownTimeStr(kDay, true), "1d");
    EXPECT_EQ(TimerUtil::GetCountDownTimeStr(59, true), "0m59s");
    EXPECT_EQ(TimerUtil::GetCountDownTimeStr(kHour + kMinute, false), "1:1");
    EXPECT_EQ(TimerUtil::GetCountDownTime_Colon_Two(dhms), "01:01");
    EXPECT_EQ(TimerUtil::GetCountDownTime_Colon_Three(kHour + 2 * kMinute + 3), "01:02:03");
    EXPECT_EQ(TimerUtil::GetCountDownTime_Letter_Two(kHour), "1H");
    EXPECT_EQ(TimerUtil::GetCountDownTime_Letter_Two(7), "7S");
    EXPECT_EQ(TimerUtil::GetCountDownTime_Letter_Three(kDay + kHour), "1D1H");
    EXPECT_EQ(TimerUtil::GetCountDownTime_Letter_Three(kMinute), "1M0S");
    EXPECT_EQ(TimerUtil::GetCountDownTime_GuestFormat_1(kMinute + 5), "01:05");
    EXPECT_EQ(TimerUtil::GetCountDownTime_GuestFormat_1(kDay + kMinute), "1D");
    // From a day upwards this format names its units and drops the seconds, and below a day it
    // turns into a clock.
    EXPECT_EQ(TimerUtil::GetCountDownTime_GuestFormat_2(dhms), "1D1H1M");
    EXPECT_EQ(TimerUtil::GetCountDownTime_GuestFormat_2(kHour + 2 * kMinute + 3), "01:02:03");
    // The hour is dropped, not turned into minutes: 3725 seconds give 2m5s, not 62m5s.
    EXPECT_EQ(TimerUtil::GetCountDownTime_Minute_Second(kHour + 2 * kMinute + 5), "2m5s");
    EXPECT_EQ(DateExtension::SecoundToDHMS(static_cast<int>(dhms)), "1天01时01分01秒");
    EXPECT_EQ(DateExtension::SecoundToDHMS(5), "05秒");
    // The count is in minutes, unlike the seconds taken by the two functions below.
    EXPECT_EQ(Utils::ConvertCountToTime(59), "59m");
    EXPECT_EQ(Utils::ConvertCountToTime(60), "1h");
    EXPECT_EQ(Utils::ConvertCountToTime(61), "1h 1m");
    EXPECT_EQ(Utils::SecondToHour(3661), "01:01:01");
    // The fraction is cut off: 3725.9 counts as 3725, which is 62 minutes and 5 seconds. Rounding
    // would give 62:06.
    EXPECT_EQ(Utils::SecondToMin(3725.9f), "62:05");
}

TEST_F(TimerUtilTest, DateTextsAreWallClocksWithoutAZone) {
    UseZone(kShanghai);
    // This is noon in UTC, and the text says noon although the device is in Shanghai, where clocks
    // show 20:00.
    EXPECT_EQ(DateExtension::StampToYMDHMS(1'704'110'400'000), "2024/01/01 12:00:00");
    EXPECT_EQ(DateExtension::GetTimeStrType(1'704'110'400'000), "01/01 12:00");
    EXPECT_EQ(DateExtension::GetTimeStrType(0, 2), "");
    // One day and one second after the epoch. Read as Shanghai time it would be 57601.
    EXPECT_EQ(Utils::GetTimeStamp("1970-01-02 00:00:01"), 86401);
    // Counts changes of date, not elapsed time: little more than 24 hours pass, but 29 February
    // lies between, which makes 2.
    EXPECT_EQ(Utils::DateDiff("2024-02-28 23:59:00", "2024-03-01 00:01:00"), 2);
    EXPECT_EQ(Utils::TimeAddSeconds(61, "2024-12-31 23:59:00"), "2025-01-01 00:00:01");
    EXPECT_THROW(Utils::SystimeToDay("yesterday"), std::runtime_error);
}

}  // namespace
