#include "bake/Steps.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

void CheckAssets(Bakery& bakery) {
    Assets::SetRoot(bakery.AssetsFolder());
    for (const std::string& key : bakery.Keys()) {
        if (key.ends_with(Template::kExtension) || key.ends_with(".mat"))
            bakery.Attempt("", [&] { Assets::Load(key); });
    }
}
