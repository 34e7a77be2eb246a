#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"

class Fields;
class Node;

/// Behaviour or looks attached to a node. An exception in a hook is logged and ends only that call.
class Component : public Object {
public:
    Ref<Node> node;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsLive() const { return live_; }

    /// Like Run, but the task also ends when the node is deactivated. Nothing starts on an inactive node.
    TaskHandle RunWhileActive(Task task);
    TaskHandle RunWhileActive(std::function<Task()> lambda);

    /// Removes this component from its node.
    void Destroy();

    /// Lists the members that a template sets and a clone copies; written with the FIELDS macro.
    virtual void Describe(Fields&) {}

protected:
    /// Once, when the node is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnUpdate.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After the frame's tasks and tweens.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run. Refs to the node and its components still work here.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;

    /// Calls whichever hooks bring the component in line with its node and its own switch.
    void Sync();
    void Finish();
    TaskHandle Track(TaskHandle task);

    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool finishing_ = false;
    std::vector<TaskHandle> activeTasks_;
};

/// Makes components by class name, for templates and pages.
namespace ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

bool Register(std::string_view className, const std::type_info& type, Factory factory);
bool Has(std::string_view className);
/// Both throw for a class that is not registered.
std::unique_ptr<Component> Create(std::string_view className);
std::unique_ptr<Component> CreateLike(const Component& other);
/// Whether the component is of the class registered under that name itself, not of a class derived from it.
bool Is(const Component& component, std::string_view className);

}  // namespace ComponentTypes

/// Goes in the source file of every component that a template names or that is cloned.
#define REGISTER_COMPONENT(Class)                                                       \
    [[maybe_unused]] static const bool k##Class##Registered = ComponentTypes::Register( \
        #Class, typeid(Class), []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
