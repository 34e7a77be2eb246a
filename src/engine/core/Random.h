#pragma once

#include <cstdint>

/// A stream of chance that gives the same numbers for a seed on every platform.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    uint64_t state_;
};

/// The game's one source of chance.
namespace Random {

void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
inline float Value() { return Range(0.0f, 1.0f); }

}  // namespace Random
