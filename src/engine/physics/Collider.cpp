/*
 * Enabling a collider creates its body in the simulation, and disabling it drops that body.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

REGISTER_COMPONENT(Collider);

void Collider::OnEnable() { body_ = std::make_shared<Body>(*this); }

void Collider::OnDisable() { body_.reset(); }
