/*
 * Runs the bake's steps in a fixed order on one shared Bakery, finishes it, checks the assets if
 * no problem has come up, and exits with 0, with 1 for problems or with 2 for a wrong number of
 * arguments.
 */
#include <cstdio>

#include "bake/Steps.h"
#include "engine/core/Log.h"

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("usage: unfasten-bake PROJECT_FOLDER ASSETS_FOLDER\n", stderr);
        return 2;
    }
    // The game's notes on loading what is baked are not the bake's to print; its errors are.
    Log::SetEnabled(false);
    Log::Listen([](Log::Severity severity, const std::string& line) {
        if (severity == Log::Severity::Error) std::fprintf(stderr, "error: %s\n", line.c_str());
    });
    Bakery bakery(arguments[1], arguments[2]);
    for (const auto step : {CopyFontsAndShaders, BakeArt, BakeSounds, BakeMeshes, BakeMaterials, BakeLevels,
                            BakeTemplates, BakeTables, WriteSpriteIndex}) {
        bakery.Attempt("", [&] { step(bakery); });
    }
    bakery.Finish();
    // This comes before the printing, so that problems found here also reach the output and the
    // exit code.
    if (bakery.Problems().empty()) CheckAssets(bakery);
    for (const std::string& problem : bakery.Problems()) std::fprintf(stderr, "bake: %s\n", problem.c_str());
    return bakery.Problems().empty() ? 0 : 1;
}
