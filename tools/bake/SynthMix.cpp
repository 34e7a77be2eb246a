/*
 * Finishes a mix of mono samples: adds echo, closes a loop or trims and fades the ends, and sets
 * the volume. Synthesise calls AddRoom first, so that the echo's tail is wrapped or faded too, and
 * Level last, so that it measures the sound as it will be heard. Each step changes the mix in
 * place, and several change its length.
 */
#include "bake/SynthMix.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bake/Synth.h"

namespace {

constexpr float kHighestPeak = 0.8f;  ///< leaves room for the encoder's overshoot

/// One second-order filter section, in the form of the audio cookbook.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad Of(double b0, double b1, double b2, double a0, double a1, double a2) {
        return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    }
    /// Lifts what lies above `hertz` by `decibels`.
    static Biquad HighShelf(double hertz, double decibels, double q) {
        // Dividing by 40 gives the square root of the shelf's gain, as the formulas expect: 4
        // decibels end up as a factor of about 1.58.
        const double a = std::pow(10, decibels / 40), w = 2 * std::numbers::pi * hertz / kSampleRate;
        const double cosine = std::cos(w), alpha = std::sin(w) / (2 * q), root = 2 * std::sqrt(a) * alpha;
        return Of(a * ((a + 1) + (a - 1) * cosine + root), -2 * a * ((a - 1) + (a + 1) * cosine),
                  a * ((a + 1) + (a - 1) * cosine - root), (a + 1) - (a - 1) * cosine + root,
                  2 * ((a - 1) - (a + 1) * cosine), (a + 1) - (a - 1) * cosine - root);
    }
    /// Removes what lies below `hertz`.
    static Biquad HighPass(double hertz, double q) {
        const double w = 2 * std::numbers::pi * hertz / kSampleRate;
        const double cosine = std::cos(w), alpha = std::sin(w) / (2 * q);
        return Of((1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha);
    }
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must be moved on first. This memory ties a filter to one sound, fed in
        // order.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

double Loudness(std::span<const float> samples) {
    // The ear hears little below 100 Hz and a few decibels more above 2 kHz.
    constexpr double kShelfHertz = 1682, kShelfDecibels = 4, kShelfQ = 0.7072, kLowHertz = 38.1, kLowQ = 0.5003;
    Biquad shelf = Biquad::HighShelf(kShelfHertz, kShelfDecibels, kShelfQ), low = Biquad::HighPass(kLowHertz, kLowQ);
    const size_t window = std::min(Samples(0.2), samples.size());
    std::vector<double> squares(samples.size());
    double energy = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double heard = low(shelf(samples[i]));
        squares[i] = heard * heard;
        // A running sum: the newest square enters and the one that falls out of the window leaves,
        // so the cost does not grow with the window.
        energy += squares[i] - (i >= window ? squares[i - window] : 0);
        loudest = std::max(loudest, energy);
    }
    constexpr double kSilence = -120;
    // Empty input also ends here, before the division by a window of 0.
    return loudest <= 0 ? kSilence : 10 * std::log10(loudest / static_cast<double>(window));
}

void AddRoom(std::vector<float>& mix, float share) {
    constexpr float kTailSeconds = 0.9f, kFeedback = 0.68f, kDullness = 0.4f, kFadeSeconds = 0.3f;
    mix.resize(mix.size() + Samples(kTailSeconds));
    // Copied after the lengthening, so the echoes can run on into the silent tail, and each delay
    // hears the dry sound rather than the other echoes.
    const std::vector<float> dry = mix;
    for (const size_t delay : {1687, 2053, 2371, 2699}) {
        std::vector<float> echo(dry.size());
        float dulled = 0;
        for (size_t i = delay; i < dry.size(); ++i) {
            // Mixes 0.6 of the new value with 0.4 of the last, so each pass round loses treble as
            // well as level. A lone sample of 1 first returns as 0.6, and at a share of 0.2 adds
            // 0.03 to the mix.
            dulled = std::lerp(dry[i - delay] + echo[i - delay] * kFeedback, dulled, kDullness);
            echo[i] = dulled;
            // Falls to 0 at the very last sample, as the echoes have not died out by then.
            const float fade = std::min(static_cast<float>(dry.size() - 1 - i) / (kSampleRate * kFadeSeconds), 1.0f);
            mix[i] += echo[i] * share / 4 * fade;
        }
    }
}

void WrapLoop(std::vector<float>& mix, size_t length) {
    mix.resize(std::max(mix.size(), length));
    // A tail longer than the loop wraps more than once: with length 4, sample 9 lands on 1. The
    // length must be above 0.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void FadeEdges(std::vector<float>& mix) {
    constexpr float kInaudible = 0.001f;  ///< of the peak: 60 decibels down
    constexpr double kFadeInSeconds = 0.0005, kFadeOutSeconds = 0.01;
    const float floor = Peak(mix) * kInaudible;
    const auto last = std::find_if(mix.rbegin(), mix.rend(), [&](float sample) { return std::abs(sample) > floor; });
    // Keeps everything up to the last audible sample and 10 milliseconds more where there are any,
    // so that the fade-out falls on what is hardly heard. A silent mix keeps just those 10.
    mix.resize(std::min(mix.size(), static_cast<size_t>(mix.rend() - last) + Samples(kFadeOutSeconds)));
    // Half a cosine at each end: the level and its slope both start from nothing.
    const auto fade = [&](size_t i, size_t count) {
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / count));
    };
    const size_t in = std::min(Samples(kFadeInSeconds), mix.size()),
                 out = std::min(Samples(kFadeOutSeconds), mix.size());
    for (size_t i = 0; i < in; ++i) mix[i] *= fade(i, in);
    for (size_t i = 0; i < out; ++i) mix[mix.size() - 1 - i] *= fade(i, out);
}

void Level(std::vector<float>& mix, float loudness) {
    const float peak = Peak(mix);
    if (peak == 0) throw std::runtime_error("the sound is silent");
    constexpr double kShortfall = 2;  ///< decibels under its loudness that a sound may stay, to spare its peak
    const double gain = std::pow(10, (loudness - Loudness(mix)) / 20), room = kHighestPeak / peak;
    // With a peak of 0.4 the room is 2. A gain of 2.4 is 1.6 decibels too much, so the sound is
    // scaled by 2 and stays that much quieter; a gain of 2.6 is 2.3 over and throws.
    if (gain > room * std::pow(10, kShortfall / 20)) {
        throw std::runtime_error(fmt::format(
            "its peaks keep it {:.1f} dB under its loudness: soften its sharpest voice", 20 * std::log10(gain / room)));
    }
    const auto scale = static_cast<float>(std::min(gain, room));
    for (float& sample : mix) sample *= scale;
}
