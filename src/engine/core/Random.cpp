/*
 * Draws whole numbers and fractions from a seeded generator; Random's functions share one Dice.
 */
#include "engine/core/Random.h"

#include <random>

uint64_t Dice::Next() {
    // SplitMix64.
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// The upper end is excluded: 2 and 5 give 2, 3 or 4. The span is taken in 64 bits, as it can
// overflow an int.
int Dice::Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Dice::Range(float min, float max) {
    // A float holds 24 bits exactly, so the share runs from 0 to 1 with both ends possible.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

namespace {

// Seeded from the device on first use, until Seed replaces it.
Dice& Shared() {
    static Dice dice(std::random_device{}());
    return dice;
}

}  // namespace

void Random::Seed(uint64_t seed) { Shared() = Dice(seed); }
int Random::Range(int min, int max) { return Shared().Range(min, max); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
