#pragma once

#include "engine/scene/Fields.h"

/// Lets the Collider on the same node move by physics once it is no longer kinematic.
/// While it hangs on a hinge or touches something it is carried along by its parent; in free fall it is not.
class RigidBody : public Component {
public:
    bool isKinematic = true;
    bool useGravity = true;
    float mass = 1;
    float drag = 0, angularDrag = 0.05f;  ///< share of the speed lost each second
    float friction = 0.1f;

    FIELDS(isKinematic, useGravity, mass, drag, angularDrag, friction)

    /// Acts during the next physics step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse) { impulse_ += impulse; }
    void AddTorqueImpulse(Vec3 impulse) { torqueImpulse_ += impulse; }
    Vec3 Velocity() const;
    /// Radians a second.
    Vec3 AngularVelocity() const;

private:
    friend class Body;
    Vec3 impulse_{0}, torqueImpulse_{0};
};

/// Pins the body on the same node to another node, about which it then swings freely.
/// The pin is where the anchor lies at the first physics step, and follows that node through turns and zooms.
class HingeJoint : public Component {
public:
    /// Never collides with the hinged body. Without one the pin is fixed in the world.
    Ref<RigidBody> connectedBody;
    Vec3 anchor{0};  ///< in the hinged node's own space, like the axis
    Vec3 axis = kForward;

    FIELDS(connectedBody, anchor, axis)
};
