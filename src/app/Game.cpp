#include "app/Game.h"

#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"

void BootGame(const Options& options) {
    Assets::SetRoot(options.assets);
    if (!Assets::Exists("Sprites/index.json")) {
        throw std::runtime_error("there are no assets in " + options.assets.string() + " (./play --build makes them)");
    }
    Screen::MatchShape(options.size.x, options.size.y);
    Prefs::Open(options.saveDir);
}
