/*
 * Converts rotations to and from Euler angles, builds a rotation from a direction, and reads
 * colours from text.
 */
#include "engine/core/Math.h"

#include <charconv>

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

// Reads the angles out of the matrix that FromEuler's order of turns produces, so the two must
// change together.
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // With x at 90 degrees up or down, y and z turn about the same line; z is set to 0 and y takes
    // the whole turn.
    const bool gimbalLocked = std::abs(sinX) > 0.99999f;
    const Vec3 radians = gimbalLocked
                             ? Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0)
                             : Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, while a tiny negative from rounding becomes 0 and not nearly 360.
        degrees[axis] = degrees[axis] < -1e-3f ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    }
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward the cross product vanishes, so another axis stands in.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // "#F80" has one digit per channel: 15, 8 and 0 of 15.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    const size_t count = text.size() / digits;
    if (count < 3 || count > 4 || text.size() % digits != 0) return std::nullopt;

    // Alpha stays 1 when the text leaves it out.
    Vec4 channels(1);
    for (size_t i = 0; i < count; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[static_cast<int>(i)] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return From(channels);
}
