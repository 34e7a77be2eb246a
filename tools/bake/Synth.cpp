#include "bake/Synth.h"

#include <numbers>
#include <sstream>

#include "bake/SynthMix.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

enum class Timbre {
    sine,
    triangle,
    square,
    saw,
    pulse,
    noise,
    wood,
    marimba,
    bell,
    chime,
    metal,
    pluck,
    piano,
    pad,
    bass
};

/// One overtone: its pitch and strength against the note's, and how much faster it dies.
struct Partial {
    double ratio, gain, damping;
};

/// Every harmonic, each a little weaker: a buzz, which a low slide makes a creak.
std::vector<Partial> Pulse() {
    constexpr int kHarmonics = 24;
    std::vector<Partial> partials;
    for (int n = 1; n <= kHarmonics; ++n) partials.push_back({double(n), 1 / std::sqrt(double(n)), 1 + 0.1 * n});
    return partials;
}

const std::vector<Partial>& PartialsOf(Timbre timbre) {
    static const std::map<Timbre, std::vector<Partial>> kTimbres{
        {Timbre::pulse, Pulse()},
        {Timbre::sine, {{1, 1, 1}}},
        {Timbre::triangle, {{1, 1, 1}, {3, -0.11, 1}, {5, 0.04, 1}}},
        {Timbre::square, {{1, 1, 1}, {3, 0.33, 1}, {5, 0.2, 1}, {7, 0.14, 1}}},
        {Timbre::saw, {{1, 1, 1}, {2, 0.5, 1}, {3, 0.33, 1}, {4, 0.25, 1}, {5, 0.2, 1}, {6, 0.16, 1}}},
        {Timbre::noise, {}},
        {Timbre::wood, {{1, 1, 1}, {2.57, 0.5, 1.8}, {4.2, 0.3, 3}, {6.8, 0.15, 4}}},
        {Timbre::marimba, {{1, 1, 1}, {4, 0.3, 4}, {9.9, 0.06, 9}}},
        {Timbre::bell, {{1, 1, 1}, {2, 0.35, 1.5}, {3.01, 0.2, 2.2}, {5.4, 0.1, 3.5}}},
        // A struck metal bar: its overtones lie between the harmonics.
        {Timbre::chime, {{1, 1, 1}, {2.76, 0.42, 2.2}, {5.4, 0.2, 3.6}, {8.93, 0.09, 5.5}}},
        // A thin disc: close, unrelated modes that beat against each other.
        {Timbre::metal, {{1, 1, 1}, {1.73, 0.75, 1.3}, {2.33, 0.55, 1.6}, {3.91, 0.4, 2.1}, {4.11, 0.35, 2.3}}},
        {Timbre::pluck, {{1, 1, 1}, {2, 0.5, 1.7}, {3, 0.3, 2.6}, {4, 0.15, 3.6}, {5, 0.08, 5}}},
        {Timbre::piano, {{1, 1, 1}, {2, 0.3, 1.6}, {3, 0.08, 2.5}, {7, 0.03, 8}}},
        {Timbre::pad, {{1, 0.6, 1}, {1.004, 0.4, 1}, {2, 0.15, 1}, {2.995, 0.06, 1}}},
        {Timbre::bass, {{1, 1, 1}, {2, 0.4, 1.6}, {3, 0.14, 2.5}}}};
    return kTimbres.at(timbre);
}

/// Times are seconds.
struct Voice {
    Timbre timbre = Timbre::sine;
    /// One word for each step: "C4", "F#5", a chord "C4+E4", hertz "440", "-" to hold, "." to rest. "|" is ignored.
    std::string notes = "440";
    float at = 0, step = 0.1f;
    int repeat = 1;
    float slide = 0;    ///< semitones over each note
    float rise = 0;     ///< semitones for each repeat
    float jitter = 0;   ///< the most that a note starts late, by chance, so that repeats sound played by hand
    float scatter = 0;  ///< the most semitones that a note strays, by chance, either way
    float gain = 1, attack = 0.003f, decay = 0.15f, release = 0.05f;
    /// Shares of the gain for the steps in turn, over and over: the stresses of a bar.
    std::vector<float> accent{1};

    FIELDS(timbre, notes, at, step, repeat, slide, rise, jitter, scatter, gain, attack, decay, release, accent)
};

struct Recipe {
    std::vector<Voice> voices;
    float loop = 0;        ///< its length, for a sound that loops
    float room = 0;        ///< share of echo
    float loudness = -18;  ///< decibels, as `Loudness` measures them

    FIELDS(voices, loop, room, loudness)
};

double Hertz(const std::string& note) {
    if (const auto hertz = Text::ParseNumber<double>(note)) return *hertz;
    const size_t letter = note.size() < 2 ? std::string::npos : std::string_view("C D EF G A B").find(note[0]);
    if (letter == std::string::npos || !std::isdigit(note.back())) throw std::runtime_error(note + " is no note");
    const int semitone = static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '0');
    return 440 * std::exp2((semitone - 57) / 12.0);
}

/// One note of a voice, in hertz and seconds.
struct Note {
    double hertz, start, length, gain;
};

void PlayNote(const Voice& voice, const Note& note, Dice& dice, std::vector<float>& mix) {
    const double hertz = note.hertz, length = note.length;
    const size_t first = Samples(note.start), count = Samples(length + voice.release);
    mix.resize(std::max(mix.size(), first + count));
    const std::vector<Partial>& partials = PartialsOf(voice.timbre);
    double phase = 0, low = 0, band = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double pitch = hertz * std::exp2(voice.slide / 12 * std::min(time / length, 1.0));
        phase += kTurn * pitch / kSampleRate;
        double sample = 0;
        for (const Partial& partial : partials) {
            if (pitch * partial.ratio > kSampleRate * 0.45) continue;
            sample += partial.gain * std::sin(phase * partial.ratio) * std::exp(-time * partial.damping / voice.decay);
        }
        if (partials.empty()) {
            // Noise through a band-pass filter at the note's pitch.
            const double tuning = 2 * std::sin(kTurn / 2 * std::min(pitch, 7000.0) / kSampleRate);
            low += tuning * band;
            band += tuning * (dice.Range(-1.0f, 1.0f) - low - 0.7 * band);
            sample = 2 * band * std::exp(-time / voice.decay);
        }
        const double gate = std::min({time / voice.attack, 1.0, (length + voice.release - time) / voice.release});
        mix[first + i] += static_cast<float>(sample * gate * note.gain);
    }
}

void PlayVoice(const Voice& voice, Dice& dice, std::vector<float>& mix) {
    std::vector<std::string> words;
    std::istringstream stream(voice.notes);
    for (std::string word; stream >> word;) {
        if (word != "|") words.push_back(word);
    }
    for (int round = 0; round < voice.repeat; ++round) {
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i] == "-" || words[i] == ".") continue;
            size_t steps = 1;
            while (i + steps < words.size() && words[i + steps] == "-") ++steps;
            const double start =
                voice.at + static_cast<double>(round * words.size() + i) * voice.step + dice.Range(0.0f, voice.jitter);
            const double bend = round * voice.rise + dice.Range(-voice.scatter, voice.scatter);
            const double gain = voice.gain * (voice.accent.empty() ? 1 : voice.accent[i % voice.accent.size()]);
            for (const std::string& name : Text::Split(words[i], '+')) {
                const Note note{Hertz(name) * std::exp2(bend / 12), start, static_cast<double>(steps) * voice.step,
                                gain};
                PlayNote(voice, note, dice, mix);
            }
        }
    }
}

}  // namespace

std::vector<float> Synthesise(const Json& written) {
    Recipe recipe;
    Node noOwner;
    Fields::Of(recipe).Read(written, noOwner);
    std::vector<float> mix;
    Dice dice(1);
    for (const Voice& voice : recipe.voices) PlayVoice(voice, dice, mix);
    if (recipe.room > 0) AddRoom(mix, recipe.room);
    if (recipe.loop > 0) {
        WrapLoop(mix, Samples(recipe.loop));
    } else {
        FadeEdges(mix);
    }
    Level(mix, recipe.loudness);
    return mix;
}
