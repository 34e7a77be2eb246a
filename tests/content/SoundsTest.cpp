#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/Synth.h"
#include "foundation/audio/AudioConfig.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr float kFullScale = 0.891f;  ///< a decibel under the largest sample, for what a player's resampling adds
constexpr double kEffectsQuietest = -22, kEffectsLoudest = -16;  ///< decibels, as the synthesiser measures them
constexpr double kMusicQuietest = -27, kMusicLoudest = -21;
constexpr double kShortestMusic = 30;  ///< seconds
constexpr float kEdge = 0.01f;         ///< the largest first or last sample that makes no click
constexpr double kEdgeSeconds = 0.0001, kEndSeconds = 0.01, kSeamSeconds = 0.05;
constexpr double kFadedOut = -30;        ///< decibels, of the end's level against the loudest moment
constexpr double kSeamLevelJump = 6;     ///< decibels between the end of a loop and its start
constexpr double kOrdinaryStep = 0.999;  ///< the share of steps between samples that the seam may not exceed

size_t Samples(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

double Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The level of the loudest stretch of `seconds`.
double LoudestRms(std::span<const float> samples, double seconds) {
    const size_t window = std::min(Samples(seconds), samples.size());
    double loudest = 0;
    for (size_t at = 0; at + window <= samples.size(); at += window / 2) {
        loudest = std::max(loudest, Rms(samples.subspan(at, window)));
    }
    return loudest;
}

/// A step from one sample to the next that is larger than all but a thousandth of the others.
float LargeStep(std::span<const float> samples) {
    std::vector<float> steps;
    for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    const auto at = steps.begin() + static_cast<ptrdiff_t>(kOrdinaryStep * static_cast<double>(steps.size()));
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

using Faults = std::vector<std::string>;

void CheckLevel(std::span<const float> samples, bool music, Faults& faults) {
    if (Peak(samples) >= kFullScale) faults.push_back(fmt::format("clipped: its peak is {:.3f}", Peak(samples)));
    const double loudness = Loudness(samples), quietest = music ? kMusicQuietest : kEffectsQuietest,
                 loudest = music ? kMusicLoudest : kEffectsLoudest;
    if (loudness < quietest || loudness > loudest) {
        faults.push_back(fmt::format("uneven: {:.1f} dB, not within {} to {}", loudness, quietest, loudest));
    }
}

/// A loop runs from its last sample on into its first as if there were no end.
void CheckSeam(std::span<const float> samples, Faults& faults) {
    const double seconds = static_cast<double>(samples.size()) / kSampleRate;
    if (seconds < kShortestMusic) faults.push_back(fmt::format("short: {:.1f} s", seconds));
    const float seam = std::abs(samples.front() - samples.back()), ordinary = LargeStep(samples);
    if (seam > ordinary) faults.push_back(fmt::format("a jump at the seam: {:.4f} against {:.4f}", seam, ordinary));
    const size_t window = std::min(Samples(kSeamSeconds), samples.size());
    const double change = Decibels(Rms(samples.first(window))) - Decibels(Rms(samples.last(window)));
    if (std::abs(change) > kSeamLevelJump) faults.push_back(fmt::format("a step at the seam: {:.1f} dB", change));
}

/// A one-shot rises from silence and has died away by its end.
void CheckEdges(std::span<const float> samples, Faults& faults) {
    const size_t edge = std::min(Samples(kEdgeSeconds), samples.size());
    if (std::abs(samples.front()) > kEdge || Peak(samples.first(edge)) > Peak(samples) / 4) {
        faults.push_back("a click at the start");
    }
    const size_t end = std::min(Samples(kEndSeconds), samples.size());
    if (std::abs(samples.back()) > kEdge ||
        Decibels(Rms(samples.last(end))) > Decibels(LoudestRms(samples, kEndSeconds)) + kFadedOut) {
        faults.push_back("a click at the end");
    }
}

/// What a player would hear amiss in a clip: one line for each fault.
Faults FaultsOf(std::span<const float> samples, bool music) {
    if (samples.empty() || Peak(samples) < kEdge) return {"silent"};
    Faults faults;
    CheckLevel(samples, music, faults);
    if (music) {
        CheckSeam(samples, faults);
    } else {
        CheckEdges(samples, faults);
    }
    return faults;
}

std::vector<float> Decode(const std::filesystem::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) throw std::runtime_error(file.string() + " is no Ogg Vorbis file");
    std::vector<float> samples;
    float** channels = nullptr;
    int section = 0;
    constexpr int kChunk = 4096;
    for (long count; (count = ov_read_float(&ogg, &channels, kChunk, &section)) > 0;) {
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&ogg);
    return samples;
}

/// A tone whose level swells and dies away smoothly: a clip with none of the faults.
std::vector<float> Tone(double seconds, float level) {
    std::vector<float> samples(Samples(seconds));
    const auto count = static_cast<double>(samples.size() - 1);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double swell = std::pow(std::sin(std::numbers::pi * static_cast<double>(i) / count), 2);
        samples[i] = static_cast<float>(level * swell * std::sin(2 * std::numbers::pi * 440 * i / kSampleRate));
    }
    return samples;
}

constexpr size_t kPeriod = 100;  ///< samples, of the loop's tone

/// A steady tone that starts `phase` turns into its wave. Whole seconds hold whole periods, so it runs on seamlessly
/// from its end into its start.
std::vector<float> Loop(double seconds, float level, double phase = 0.25) {
    std::vector<float> samples(Samples(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double turns = static_cast<double>(i) / kPeriod + phase;
        samples[i] = static_cast<float>(level * std::sin(2 * std::numbers::pi * turns));
    }
    return samples;
}

TEST(Sounds, TheChecksFindEachFault) {
    struct Case {
        std::string fault;
        std::vector<float> samples;
        bool music = false;
    };
    constexpr float kFine = 0.16f, kFineMusic = 0.08f;
    std::vector<Case> cases{
        {"", Tone(0.5, kFine)},
        {"", Loop(31, kFineMusic), true},
        {"silent", std::vector<float>(Samples(0.5))},
        {"clipped", Tone(0.5, 1.2f)},
        {"uneven", Tone(0.5, kFine / 10)},
        {"uneven", Loop(31, kFineMusic * 6), true},
        {"short", Loop(20, kFineMusic), true},
    };
    // Cut off a fifth of the way in from either end, on a crest of the wave.
    const std::vector<float> tone = Tone(0.5, kFine);
    constexpr size_t kCrest = 25;
    cases.push_back({"a click at the start", {tone.begin() + Samples(0.1) + kCrest, tone.end()}});
    cases.push_back({"a click at the end", {tone.begin(), tone.end() - Samples(0.1)}});
    // Swells in, then stops dead on a zero crossing: the last sample is quiet, and still it clicks.
    std::vector<float> stopped = Loop(0.5, kFine, 0);
    stopped.resize(stopped.size() / kPeriod * kPeriod + 1);
    const size_t half = stopped.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        stopped[i] *= static_cast<float>(std::pow(std::sin(std::numbers::pi / 2 * static_cast<double>(i) / half), 2));
    }
    cases.push_back({"a click at the end", stopped});
    // Half a period short: the tone breaks off at the wrap.
    std::vector<float> broken = Loop(31, kFineMusic);
    broken.resize(broken.size() - kPeriod / 2);
    cases.push_back({"a jump at the seam", broken, true});
    // A start without the tails that the end carries on into it.
    std::vector<float> bare = Loop(31, kFineMusic);
    for (size_t i = 0; i < Samples(0.2); ++i) bare[i] *= 0.2f;
    cases.push_back({"a step at the seam", bare, true});

    for (const Case& each : cases) {
        const Faults faults = FaultsOf(each.samples, each.music);
        if (each.fault.empty()) {
            EXPECT_THAT(faults, IsEmpty());
        } else {
            EXPECT_THAT(faults, Contains(HasSubstr(each.fault))) << each.fault;
        }
    }
}

TEST(Sounds, EveryClipIsBakedClean) {
    using namespace AudioConfig;
    const std::vector<std::string> music{BGM, BGM2};
    const std::vector<std::string> effects{
        ButtonClick,     DingziClick01, DingziBox,         DingziBar,     BoxClose,       CollectProgress,
        PropKong,        PropQiaosui,   PropClean,         Reward,        Chest_jump,     Chest_open,
        GameWin,         GameLose,      BuildAreaComplete, BuildComplete, TurntableStart, TurntableProgress,
        TurntableReward, Popups,        MainpageGetStar,   "Sound/Button"};
    for (const auto& [names, isMusic] : {std::pair{music, true}, std::pair{effects, false}}) {
        for (const std::string& name : names) {
            const auto file = BuildFolder() / "assets/Assets/Adr/Audio" / (name + ".ogg");
            ASSERT_TRUE(std::filesystem::exists(file)) << name;
            const std::vector<float> samples = Decode(file);
            EXPECT_THAT(FaultsOf(samples, isMusic), IsEmpty()) << name;
            if (std::getenv("SOUND_FIGURES")) {
                fmt::print("{:18} {:6.2f} s  peak {:.3f}  rms {:6.1f} dB  loudness {:6.1f} dB  seam {:.4f} / {:.4f}\n",
                           name, static_cast<double>(samples.size()) / kSampleRate, Peak(samples),
                           Decibels(Rms(samples)), Loudness(samples), std::abs(samples.front() - samples.back()),
                           LargeStep(samples));
            }
        }
    }
}

}  // namespace
