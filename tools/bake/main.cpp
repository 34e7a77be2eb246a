#include <cstdio>

#include "bake/Steps.h"

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("usage: unfasten-bake PROJECT_FOLDER ASSETS_FOLDER\n", stderr);
        return 2;
    }
    Bakery bakery(arguments[1], arguments[2]);
    for (const auto step : {CopyFontsAndShaders, BakeArt, BakeSounds, BakeMeshes, BakeMaterials, BakeLevels,
                            BakeTemplates, BakeTables, WriteSpriteIndex}) {
        bakery.Attempt("", [&] { step(bakery); });
    }
    bakery.Finish();
    if (bakery.Problems().empty()) CheckAssets(bakery);
    for (const std::string& problem : bakery.Problems()) std::fprintf(stderr, "bake: %s\n", problem.c_str());
    return bakery.Problems().empty() ? 0 : 1;
}
