#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

/// Questions about the colliders, answered for where their nodes are now.
namespace Physics {

struct Hit {
    Ref<Node> node;
    Vec3 point{0}, normal{0};
    float distance = 0;
};

std::optional<Hit> Raycast(const Ray& ray, float reach = 1000, Layers::Mask layers = Layers::kAll);
/// In the order that the colliders were enabled.
std::vector<Ref<Node>> OverlapSphere(Vec3 center, float radius, Layers::Mask layers = Layers::kAll);

void SetGravity(Vec3 gravity);
/// Bodies on these two layers pass through each other.
void IgnoreCollisions(int layer, int otherLayer);

void Step();
/// Once a frame, after the game has moved its nodes: shows free bodies so many seconds past the last step.
void Settle(float secondsSinceStep);

}  // namespace Physics
