#pragma once

// The inside of the physics layer. Only the engine includes this header.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <array>

#include "engine/core/Immortal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// One live collider in the simulation. Its node is the truth; the body follows it, and writes back after a step.
class Body {
public:
    explicit Body(Collider& collider);
    ~Body();
    Body(const Body&) = delete;

    static Body& Of(const btBroadphaseProxy& proxy) {
        return *static_cast<Body*>(static_cast<btCollisionObject*>(proxy.m_clientObject)->getUserPointer());
    }
    Node& Owner() const { return node_; }
    const btRigidBody& Solid() const { return *solid_; }
    bool CollidesWith(const Body& other) const;

    /// Takes up a change between kinematic and dynamic. True when the body is dynamic.
    bool ReadSettings();
    void FollowNode();
    void BeforeStep();
    void NoteContact() { stepsSinceContact_ = 0; }
    void AfterStep();
    void Settle(float secondsSinceStep);

private:
    /// Where the hinge's pin lies in the space of the node that holds it.
    struct Pin {
        Ref<HingeJoint> joint;
        Ref<Node> holder;
        bool held = false;  ///< it had a holder when it was made
        Vec3 point{0};
        Quat rotation = kNoRotation;
    };

    void BuildShape();
    void Enter();
    void SetMass();
    bool IsFalling() const;
    btTransform NodePose() const;
    void MoveNodeTo(const btTransform& pose);
    void ReadHinge();
    void ReleaseHinge();
    btTransform HingeInBody() const;
    btTransform HingeInWorld() const;

    Collider& collider_;
    Node& node_;
    Ref<RigidBody> settings_;
    std::vector<std::unique_ptr<btConvexShape>> pieces_;
    btCompoundShape shape_{false};
    std::unique_ptr<btRigidBody> solid_;
    std::unique_ptr<btHingeConstraint> hinge_;
    Pin pin_;
    Vec3 centerOfMass_{0};  ///< in the node's space
    Vec3 scale_{1};
    Vec3 shownAt_{0};  ///< the local position last written, by which a move made by the game is told apart
    uint32_t poseVersion_ = 0;
    int stepsSinceContact_ = 0;
    bool dynamic_ = false;
};

class PhysicsWorld : private btOverlapFilterCallback {
public:
    static PhysicsWorld& Get() { return Immortal<PhysicsWorld>(); }
    PhysicsWorld();

    void FollowNodes();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Body*> bodies;
    std::array<Layers::Mask, 32> ignored{};
    Vec3 gravity{0, -9.81f, 0};

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};
