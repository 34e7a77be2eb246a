/*
 * Velocities come straight from the simulated body behind the node's Collider, while a force is
 * stored as an impulse for the next step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

REGISTER_COMPONENT(RigidBody);
REGISTER_COMPONENT(HingeJoint);

void RigidBody::AddForce(Vec3 force) { AddImpulse(force * Time::kFixedStep); }

Vec3 RigidBody::Velocity() const {
    const Ref<Collider> collider = node->Get<Collider>();
    // Zero without a collider, or with a disabled one, which has no body.
    return collider && collider->body_ ? ToVec(collider->body_->Solid().getLinearVelocity()) : Vec3(0);
}

Vec3 RigidBody::AngularVelocity() const {
    const Ref<Collider> collider = node->Get<Collider>();
    return collider && collider->body_ ? ToVec(collider->body_->Solid().getAngularVelocity()) : Vec3(0);
}
