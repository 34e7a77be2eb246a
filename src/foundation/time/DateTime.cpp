#include "foundation/time/DateTime.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/Text.h"

namespace {

/// Stamps come from saves and servers. Beyond the years 1 to 9999 the calendar functions overflow.
time_t InCalendar(int64_t seconds) { return std::clamp<int64_t>(seconds, -62'135'596'800, 253'402'300'799); }

std::tm Split(DateTime time) {
    const time_t seconds = InCalendar(time.time_since_epoch().count());
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

std::string FormatDateTime(DateTime time, std::string pattern) {
    const std::tm parts = Split(time);
    const std::initializer_list<std::pair<std::string_view, int>> fields{
        {"yyyy", parts.tm_year + 1900}, {"MM", parts.tm_mon + 1}, {"dd", parts.tm_mday},
        {"HH", parts.tm_hour},          {"mm", parts.tm_min},     {"ss", parts.tm_sec}};
    for (const auto& [name, value] : fields) {
        pattern = Text::ReplaceAll(pattern, name, fmt::format("{:0{}}", value, name.size()));
    }
    return pattern;
}

DateTime ParseDateTime(const std::string& text) {
    for (const char* date : {"%Y-%m-%d", "%m/%d/%Y", "%Y/%m/%d"}) {
        for (const char* time : {" %H:%M:%S", " %H:%M", ""}) {
            std::tm parts{};
            const char* rest = strptime(text.c_str(), (std::string(date) + time).c_str(), &parts);
            if (rest && !*rest) return DateTime(TimeSpan(timegm(&parts)));
        }
    }
    throw std::runtime_error("\"" + text + "\" is not a date");
}

DateTime ToLocalTime(int64_t unixSeconds) {
    const time_t seconds = InCalendar(unixSeconds);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return DateTime(TimeSpan(seconds + parts.tm_gmtoff));
}

int64_t FromLocalTime(DateTime local) {
    // Around a change of the clocks a time may come twice or not at all. The earliest moment that shows it, or a
    // later time, is taken, so that a day always has one start.
    constexpr int64_t kDay = 86400;
    const int64_t wall = InCalendar(local.time_since_epoch().count());
    const auto withOffsetAt = [wall](int64_t moment) {
        return wall - (ToLocalTime(moment).time_since_epoch().count() - moment);
    };
    auto [earlier, later] = std::minmax({withOffsetAt(wall - kDay), withOffsetAt(wall + kDay)});
    if (ToLocalTime(earlier) >= local) return earlier;
    if (ToLocalTime(later) == local) return later;
    // The clocks jumped over it: find the moment of the jump, in whole seconds.
    while (later - earlier > 1) {
        const int64_t middle = earlier + (later - earlier) / 2;
        (ToLocalTime(middle) >= local ? later : earlier) = middle;
    }
    return later;
}
