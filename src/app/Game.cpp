/*
 * Startup is one ordered run: asset check, display shape, service addresses, host, save, wiring
 * and, last, the request for the first scene.
 */
#include "app/Game.h"

#include "app/Wiring.h"
#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "foundation/net/NetManager.h"
#include "platform/desktop/DesktopHost.h"

void BootGame(const Options& options) {
    Assets::SetRoot(options.assets);
    if (!Assets::Exists("Sprites/index.json")) {
        throw std::runtime_error("there are no assets in " + options.assets.string() + " (./play --build makes them)");
    }
    Screen::MatchShape(options.size.x, options.size.y);
    // Drops trailing slashes. With no service given, find_last_not_of returns npos, npos + 1 wraps
    // to 0, and both addresses end up empty.
    ServiceAddresses::game = ServiceAddresses::data =
        options.service.substr(0, options.service.find_last_not_of('/') + 1);
    // The host comes first, to hear of a save that cannot be read.
    HostBridge::SetHost(std::make_unique<DesktopHost>());
    Prefs::Open(options.saveDir);
    WireFloors();
    Scene::Load("First");
}
