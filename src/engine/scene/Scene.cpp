/*
 * Holds the root nodes, calls the hooks of live components in each phase of the frame, and puts
 * off both scene changes and the freeing of memory to EndFrame. Components enter the live list
 * through List, and destroyed objects enter the dead list through Bury. The live list holds plain
 * pointers, which stay valid through a pass because nothing buried is freed before EndFrame has
 * pruned that list.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace {

struct SceneState {
    std::vector<std::unique_ptr<Node>> roots;
    /// In the order they were enabled. Those no longer live are dropped at the end of the frame, before any is freed.
    std::vector<Component*> live;
    std::vector<std::unique_ptr<Object>> dead;
    std::string current, pending;
};

SceneState& State() { return Immortal<SceneState>(); }

}  // namespace

// A later call in the same frame replaces an earlier one, and an empty name cancels it.
void Scene::Load(std::string name) { State().pending = std::move(name); }

const std::string& Scene::CurrentName() { return State().current; }

std::vector<std::unique_ptr<Node>>& Scene::Roots() { return State().roots; }

Ref<Node> Scene::FindRoot(std::string_view name) {
    const auto found = std::ranges::find_if(Roots(), [name](const auto& root) { return root->name == name; });
    return found == Roots().end() ? nullptr : found->get();
}

// A component switched off and on again within a frame is still listed, so it keeps its place and
// is not called twice.
void Scene::List(Component& component) {
    if (!std::exchange(component.listed_, true)) State().live.push_back(&component);
}

void Scene::Bury(std::unique_ptr<Object> dead) { State().dead.push_back(std::move(dead)); }

void Scene::CallLive(void (Component::*hook)()) {
    // A component enabled meanwhile lies beyond `count` and waits for the next pass.
    for (size_t i = 0, count = State().live.size(); i < count; ++i) {
        // Hooks may add to the list and make it reallocate, hence the index instead of an
        // iterator.
        Component& component = *State().live[i];
        const auto isLive = [&] { return component.live_ && component.IsAlive(); };
        if (isLive() && !std::exchange(component.started_, true)) Guarded([&] { component.OnStart(); });
        // OnStart may have disabled or destroyed the component, so this is asked again.
        if (isLive()) Guarded([&] { (component.*hook)(); });
    }
}

void Scene::FixedUpdate() { CallLive(&Component::OnFixedUpdate); }
void Scene::Update() { CallLive(&Component::OnUpdate); }
void Scene::LateUpdate() { CallLive(&Component::OnLateUpdate); }

void Scene::EndFrame() {
    SceneState& state = State();
    if (!state.pending.empty()) {
        Guarded([&] {
            // Cleared first, so a load requested by a hook during the change waits for the next
            // frame.
            const std::string name = std::exchange(state.pending, "");
            // Loaded before anything is destroyed, so an exception here leaves the old scene
            // standing.
            const auto scene = Assets::Load<Template>("Scenes/" + name + Template::kExtension);
            // Destroy removes roots from the list, so the loop needs its own copy.
            std::vector<Ref<Node>> leaving;
            for (const auto& root : state.roots) {
                if (!root->kept_) leaving.emplace_back(root.get());
            }
            for (const Ref<Node>& root : leaving) {
                if (root) root->Destroy();
            }
            state.current = name;
            scene->InstantiateChildren();
        });
    }

    Tasks::Sweep();
    std::erase_if(state.live, [](Component* component) {
        component->listed_ = component->live_ && component->IsAlive();
        return !component->listed_;
    });
    // The list is emptied before the destructors run, so anything they bury goes into the new one.
    std::exchange(state.dead, {}).clear();
}
