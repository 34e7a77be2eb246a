#pragma once

#include <span>
#include <vector>

#include "engine/core/Json.h"

constexpr int kSampleRate = 44100;
/// Part of every sound's recipe in the bake's ledger: raise it whenever the synthesiser changes what a recipe makes, so
/// that the next bake makes every sound again.
constexpr int kSynthVersion = 3;

/// The mono samples of a sound recipe, at even loudness and below full scale. A loop's tails wrap round to its start.
std::vector<float> Synthesise(const Json& recipe);

/// How loud samples sound, in decibels of full scale: the level of their loudest fifth of a second, weighted as the ear
/// hears.
double Loudness(std::span<const float> samples);
