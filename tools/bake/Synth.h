#pragma once

#include <vector>

#include "engine/core/Json.h"

constexpr int kSampleRate = 44100;

/// The mono samples of a sound recipe, at even loudness and below full scale. A loop's tails wrap round to its start.
std::vector<float> Synthesise(const Json& recipe);
