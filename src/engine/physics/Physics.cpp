/*
 * Answers spatial queries and drives the simulation on top of the shared PhysicsWorld. Both
 * queries first move the bodies to their nodes, then let Bullet search with a filter that looks at
 * layers alone, so triggers are found too. Step reads the settings of the bodies, simulates only
 * when at least one is dynamic, notes who touched whom, and then writes the poses back. Settle
 * runs between steps and moves what is shown, not what is simulated.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Physics {
namespace {

bool IsOn(const btBroadphaseProxy* proxy, Layers::Mask layers) {
    return layers & Layers::MaskOf(Body::Of(*proxy).Owner().layer);
}

struct NearestOnLayers : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOn(proxy, layers); }
    Layers::Mask layers = 0;
};

struct TouchingOnLayers : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOn(proxy, layers); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Near misses are reported too. Only the probe has no body behind it.
        for (const auto* side : {a, b}) {
            void* body = side->getCollisionObject()->getUserPointer();
            if (body && point.getDistance() <= 0) bodies.push_back(static_cast<Body*>(body));
        }
        return 0;
    }
    Layers::Mask layers = 0;
    std::vector<Body*> bodies;
};

}  // namespace

std::optional<Hit> Raycast(const Ray& ray, float reach, Layers::Mask layers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.FollowNodes();
    NearestOnLayers nearest(ToBullet(ray.origin), ToBullet(ray.origin + ray.direction * reach));
    nearest.layers = layers;
    // The default test marches towards a shape and loses thin ones at a distance.
    nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.dynamics.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The fraction runs from 0 to 1 along the segment, so 0.25 with a reach of 1000 is a distance
    // of 250. This holds for a ray direction of length 1.
    return Hit{&Body::Of(*nearest.m_collisionObject->getBroadphaseHandle()).Owner(), ToVec(nearest.m_hitPointWorld),
               ToVec(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * reach};
}

std::vector<Ref<Node>> OverlapSphere(Vec3 center, float radius, Layers::Mask layers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.FollowNodes();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(ToBullet(center));
    TouchingOnLayers touching;
    touching.layers = layers;
    world.dynamics.contactTest(&probe, touching);

    std::vector<Ref<Node>> nodes;
    // Walking the world's list instead of the touched one gives the enabling order, and names a
    // body once even if several of its pieces or points touch.
    for (Body* body : world.bodies) {
        if (std::ranges::count(touching.bodies, body) > 0) nodes.emplace_back(&body->Owner());
    }
    return nodes;
}

void SetGravity(Vec3 gravity) { PhysicsWorld::Get().gravity = gravity; }

void IgnoreCollisions(int layer, int otherLayer) {
    // CollidesWith looks at the mask of one side only, so both sides must be written. A layer
    // outside 0 to 31 makes at() throw.
    PhysicsWorld::Get().ignored.at(layer) |= Layers::MaskOf(otherLayer);
    PhysicsWorld::Get().ignored.at(otherLayer) |= Layers::MaskOf(layer);
}

void Step() {
    // Compound shapes ignore continuous collision detection, so thin plates need short steps.
    constexpr int kSubSteps = 2;
    PhysicsWorld& world = PhysicsWorld::Get();
    bool anyMoves = false;
    // ReadSettings stands left of the || so that it runs for every body; the other way round, the
    // first dynamic body would end the reading.
    for (Body* body : world.bodies) anyMoves = body->ReadSettings() || anyMoves;
    if (!anyMoves) return;

    world.FollowNodes();
    for (Body* body : world.bodies) body->BeforeStep();
    // With 0 as the most substeps, Bullet simulates exactly the time given in one go, without
    // saving up a remainder.
    for (int i = 0; i < kSubSteps; ++i) world.dynamics.stepSimulation(Time::kFixedStep / kSubSteps, 0);
    for (int i = 0; i < world.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *world.dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for a pair whose bounds overlap, even while the shapes
        // themselves do not touch.
        if (contact.getNumContacts() == 0) continue;
        for (const auto* side : {contact.getBody0(), contact.getBody1()}) {
            Body::Of(*side->getBroadphaseHandle()).NoteContact();
        }
    }
    for (Body* body : world.bodies) body->AfterStep();
}

void Settle(float secondsSinceStep) {
    for (Body* body : PhysicsWorld::Get().bodies) body->Settle(secondsSinceStep);
}

}  // namespace Physics
