/*
 * Holds the number conversions that the JSON templates share.
 */
#include "foundation/core/JsonMapper.h"

#include <fmt/format.h>

#include "engine/core/Text.h"

int64_t JsonMapper::ReadWhole(const Json& json, int64_t lowest, int64_t highest) {
    // Doubles are exact up to here, so 3.0 may stand for 3.
    constexpr double kLargestExact = 9e15;
    // An unsigned value above INT64_MAX must fail here, since reading it as int64_t would change
    // it.
    const bool whole =
        json.is_number_float()
            ? std::abs(json.get<double>()) < kLargestExact && std::fmod(json.get<double>(), 1) == 0
            : json.is_number_integer() && !(json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX);
    if (!whole || json.get<int64_t>() < lowest || json.get<int64_t>() > highest) {
        throw std::runtime_error("a whole number within range is expected");
    }
    return json.get<int64_t>();
}

// The shortest text of the float is parsed again as a double, and a failed parse falls back to
// plain widening.
double JsonMapper::Widen(float value) { return Text::ParseNumber<double>(fmt::format("{}", value)).value_or(value); }
