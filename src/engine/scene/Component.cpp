/*
 * Drives a component's life and keeps the registry that makes components by class name or by type.
 * Sync compares the wanted state with the current one and issues the callbacks that are due:
 * OnCreate once, then OnEnable and OnDisable in turn. Finish goes through Sync as well, so a live
 * component is disabled before OnDestroy.
 */
#include "engine/scene/Component.h"

#include <map>
#include <typeindex>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Sync();
}

TaskHandle Component::RunWhileActive(Task task) {
    // On an inactive node the task is not started, and the caller gets an empty handle.
    return node->IsActiveInHierarchy() ? Track(Run(std::move(task))) : TaskHandle();
}

TaskHandle Component::RunWhileActive(std::function<Task()> lambda) {
    return node->IsActiveInHierarchy() ? Track(Run(std::move(lambda))) : TaskHandle();
}

TaskHandle Component::Track(TaskHandle task) {
    // The task may have hidden or destroyed the node before its first wait.
    if (!node || !node->IsActiveInHierarchy()) task.Cancel();
    // Finished tasks are cleared out here, so the list does not grow with each task ever run.
    std::erase_if(activeTasks_, [](const TaskHandle& other) { return !other.IsRunning(); });
    activeTasks_.push_back(task);
    return task;
}

void Component::Sync() {
    // Asked afresh each time, because OnCreate may itself hide or destroy the node.
    const auto nodeIsActive = [this] { return !finishing_ && node && node->IsActiveInHierarchy(); };
    if (!created_ && nodeIsActive()) {
        // Set before the callback, so a Sync from within OnCreate does not create twice.
        created_ = true;
        Guarded([this] { OnCreate(); });
    }
    if (!nodeIsActive()) {
        // The list is emptied before the tasks are cancelled, so a nested call finds none of them.
        // Disabling just the component leaves its tasks running.
        for (TaskHandle& task : std::exchange(activeTasks_, {})) task.Cancel();
    }
    const bool live = enabled_ && nodeIsActive();
    if (live == live_) return;
    // Recorded before the callback, so a nested Sync compares against the new state.
    live_ = live;
    if (live) Scene::List(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    // Once set, the flag makes Sync treat the node as inactive: tasks are cancelled and OnDisable
    // runs if it was live. A component that was never created gets no OnDestroy.
    if (std::exchange(finishing_, true)) return;
    Sync();
    if (created_) Guarded([this] { OnDestroy(); });
}

void Component::Destroy() {
    if (finishing_) return;
    Finish();
    if (node) node->Discard(*this);
}

namespace ComponentTypes {
namespace {

struct Registry {
    std::map<std::string, Factory, std::less<>> byName;
    std::map<std::type_index, Factory> byType;
};

}  // namespace

bool Register(std::string_view className, const std::type_info& type, Factory factory) {
    // emplace keeps the first factory if a name or type is registered twice.
    Immortal<Registry>().byName.emplace(className, factory);
    Immortal<Registry>().byType.emplace(type, factory);
    return true;
}

bool Has(std::string_view className) { return Immortal<Registry>().byName.contains(className); }

std::unique_ptr<Component> Create(std::string_view className) {
    if (!Has(className)) throw std::runtime_error("there is no component class " + std::string(className));
    return Immortal<Registry>().byName.find(className)->second();
}

std::unique_ptr<Component> CreateLike(const Component& other) {
    const auto& byType = Immortal<Registry>().byType;
    // Looks up the object's actual class, so a derived class needs its own registration.
    const auto found = byType.find(typeid(other));
    if (found == byType.end()) throw std::runtime_error(TypeName(typeid(other)) + " lacks REGISTER_COMPONENT");
    return found->second();
}

bool Is(const Component& component, std::string_view className) {
    const Registry& registry = Immortal<Registry>();
    const auto named = registry.byName.find(className);
    const auto typed = registry.byType.find(typeid(component));
    // Name and type match if they lead to the same factory. An unregistered one on either side
    // gives false.
    return named != registry.byName.end() && typed != registry.byType.end() && named->second == typed->second;
}

}  // namespace ComponentTypes
