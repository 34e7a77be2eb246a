#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// The roots of everything that exists, and the per-frame calls to their components.
class Scene {
public:
    /// At the end of the frame, replaces every root that is not kept with the children of "Scenes/<name>".
    static void Load(std::string name);
    static const std::string& CurrentName();

    /// The first root of that name.
    static Ref<Node> FindRoot(std::string_view name);
    static std::vector<std::unique_ptr<Node>>& Roots();

    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    /// Carries out a pending load and frees what was destroyed.
    static void EndFrame();

private:
    friend class Component;
    friend class Node;

    static void List(Component& component);
    static void Bury(std::unique_ptr<Object> dead);
    static void CallLive(void (Component::*hook)());
};
