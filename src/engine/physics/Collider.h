#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Fields.h"

class Body;

/// The solid shape of a node: the union of all that is set below. Without a RigidBody it just follows the node.
/// The shape is read when the collider is enabled.
class Collider : public Component {
public:
    Vec3 center{0};                        ///< of the box and the sphere
    Vec3 box{0};                           ///< full size
    float radius = 0;                      ///< of a sphere
    std::vector<std::vector<Vec3>> hulls;  ///< each a convex piece, by its corners
    std::shared_ptr<Mesh> hullOf;          ///< one convex piece around a mesh
    /// Found by rays and overlaps, but nothing bumps into it.
    bool isTrigger = false;

    FIELDS(center, box, radius, hulls, hullOf, isTrigger)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    std::shared_ptr<Body> body_;
};
