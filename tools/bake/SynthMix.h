#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "bake/Synth.h"

// The synthesiser's steps over a whole mix, once its voices have played.

inline size_t Samples(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

/// Adds the echoes of a small wooden room, `share` of the dry sound, and lets them ring out.
void AddRoom(std::vector<float>& mix, float share);
/// Folds everything past `length` samples back onto the start, so that the end runs on into the start.
void WrapLoop(std::vector<float>& mix, size_t length);
/// Cuts a one-shot's inaudible tail and fades both ends, so that it starts and stops without a click.
void FadeEdges(std::vector<float>& mix);
/// Scales the mix to `loudness` decibels, keeping its peak below full scale.
void Level(std::vector<float>& mix, float loudness);
