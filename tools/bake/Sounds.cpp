/*
 * Makes one Ogg file for each audio recipe by piping its synthesised samples through oggenc, with
 * the recipe's text and the synthesiser's version handed to Make beside the output path.
 */
#include "bake/Steps.h"
#include "bake/Synth.h"

void BakeSounds(Bakery& bakery) {
    bakery.ForEachEntry("content/audio", [&](const std::string&, const std::string& name, const Json& recipe) {
        bakery.Make(Bakery::kGameRoot + "Audio/" + name + ".ogg", recipe.dump() + std::to_string(kSynthVersion),
                    [recipe](const std::filesystem::path& output) {
                        std::string pcm;
                        for (const float sample : Synthesise(recipe)) {
                            const auto level = static_cast<int16_t>(std::lround(sample * INT16_MAX));
                            // Low byte first, as oggenc reads raw input by default: 0.5 becomes
                            // 16384, written as 00 40.
                            pcm += {static_cast<char>(level & 0xFF), static_cast<char>(level >> 8)};
                        }
                        RunProgram(
                            {"oggenc", "--quiet", "--raw", "--raw-chan=1", "--raw-rate=" + std::to_string(kSampleRate),
                             "--quality=6", "--serial=1", "--output=" + output.string(), "-"},
                            pcm);
                    });
    });
}
