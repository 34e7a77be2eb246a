#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"

namespace {

/// In the first scene: goes on to the launcher.
class SDKSceneManager : public Component {
    void OnStart() override {
        GlobalConfig::LastLoadingTime = static_cast<float>(Time::RealNow());
        Scene::Load("Launcher");
    }
};

/// In the launcher scene: sets the game manager off.
class LaunchManager : public Component {
    void OnStart() override { Bus().Publish(EventId_InitGame); }
};

}  // namespace

REGISTER_COMPONENT(SDKSceneManager);
REGISTER_COMPONENT(LaunchManager);
