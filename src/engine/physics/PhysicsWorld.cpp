/*
 * Keeps a Bullet rigid body for each live collider and passes poses both ways between it and the
 * node. A body is static and follows its node until ReadSettings finds a live RigidBody that is
 * not kinematic; from then on the solver moves it and AfterStep writes the result to the node.
 * FollowNode runs before queries and steps, and replaces the simulated pose unless the body is in
 * free fall and the game has not moved it. Bullet holds plain pointers, so hinges and solids leave
 * the world before they are destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"

namespace {

constexpr float kMargin = 0.005f;
/// A piece that slides or bounces on the model is carried with it between its contacts too.
constexpr int kStepsCarriedAfterContact = 10;

// Bullet multiplies the speed by (1 - damping) to the power of the time step. The root taken here
// makes one fixed step lose drag * step, however it is divided: with a step of 0.02 and a drag of
// 1, damping is 1 - 0.98^50, about 0.64. The clamp keeps the base from going negative.
float Damping(float drag) { return 1 - std::pow(1 - Clamp01(drag * Time::kFixedStep), 1 / Time::kFixedStep); }

std::vector<Vec3> BoxCorners(Vec3 center, Vec3 size) {
    std::vector<Vec3> corners(8);
    // The bits of i pick the side on each axis: 5 is binary 101, which gives (1, 0, 1) - 0.5, the
    // corner at +x, -y, +z.
    for (int i = 0; i < 8; ++i) corners[i] = center + size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
    return corners;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    dynamics.setForceUpdateAllAabbs(false);
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return Body::Of(*a).CollidesWith(Body::Of(*b));
}

void PhysicsWorld::FollowNodes() {
    for (Body* body : bodies) body->FollowNode();
}

Body::Body(Collider& collider) : collider_(collider), node_(*collider.node) {
    // The shape comes first because it settles centerOfMass_, which NodePose needs.
    BuildShape();
    solid_ = std::make_unique<btRigidBody>(0, nullptr, &shape_);
    // Must be set before Enter, since adding the solid makes the broadphase call the filter, which
    // finds the Body through this pointer.
    solid_->setUserPointer(this);
    solid_->setWorldTransform(NodePose());
    PhysicsWorld::Get().bodies.push_back(this);
    Enter();
}

Body::~Body() {
    ReleaseHinge();
    PhysicsWorld::Get().dynamics.removeRigidBody(solid_.get());
    std::erase(PhysicsWorld::Get().bodies, this);
}

void Body::BuildShape() {
    std::vector<std::vector<Vec3>> hulls = collider_.hulls;
    if (collider_.box != Vec3(0)) hulls.push_back(BoxCorners(collider_.center, collider_.box));
    if (collider_.hullOf) {
        hulls.emplace_back();
        for (const Mesh::Part& part : collider_.hullOf->parts) {
            for (const Mesh::Vertex& vertex : part.vertices) hulls.back().push_back(vertex.position);
        }
    }
    std::erase_if(hulls, [](const auto& hull) { return hull.empty(); });

    // Each hull counts the same, whatever its size or number of corners: hulls with their means at
    // x = 0 and x = 4 give 2. The sphere has a say only when there are no hulls.
    Vec3 sum(0);
    for (const auto& hull : hulls) {
        for (const Vec3 point : hull) sum += point / static_cast<float>(hull.size());
    }
    centerOfMass_ = hulls.empty() ? collider_.center : sum / static_cast<float>(hulls.size());

    const auto add = [this](std::unique_ptr<btConvexShape> piece, Vec3 at) {
        shape_.addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(at)), piece.get());
        // The compound shape merely points at its children, so pieces_ keeps them alive and is
        // declared before shape_ to outlast it.
        pieces_.push_back(std::move(piece));
    };
    for (const auto& hull : hulls) {
        auto piece = std::make_unique<btConvexHullShape>();
        // Bullet puts a body's origin at its centre of mass, so points are stored relative to it.
        // False puts off the bounds, which recalcLocalAabb works out once, after the margin that
        // they include.
        for (const Vec3 point : hull) piece->addPoint(ToBullet(point - centerOfMass_), false);
        if (collider_.hullOf) piece->optimizeConvexHull();
        piece->setMargin(kMargin);
        piece->recalcLocalAabb();
        add(std::move(piece), Vec3(0));
    }
    // A collider with nothing set still gets a tiny sphere, so the compound is never empty.
    if (collider_.radius > 0 || pieces_.empty()) {
        add(std::make_unique<btSphereShape>(std::max(collider_.radius, kMargin)), collider_.center - centerOfMass_);
    }
}

void Body::SetMass() {
    // Bullet takes a mass of 0 as static, so a dynamic body is kept above it.
    const float mass = dynamic_ ? std::max(settings_->mass, 1e-3f) : 0;
    btVector3 inertia(0, 0, 0);
    if (dynamic_) shape_.calculateLocalInertia(mass, inertia);
    solid_->setMassProps(mass, inertia);
    solid_->updateInertiaTensor();
}

void Body::Enter() {
    // Followers are static bodies that jump with their nodes: the simulation then runs as if the model stood still.
    SetMass();
    solid_->setLinearVelocity({0, 0, 0});
    solid_->setAngularVelocity({0, 0, 0});
    // The mass has to be set by now, because Bullet sorts bodies into static and moving ones as
    // they are added.
    PhysicsWorld::Get().dynamics.addRigidBody(solid_.get());
    solid_->forceActivationState(dynamic_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    stepsSinceContact_ = 0;
}

bool Body::CollidesWith(const Body& other) const {
    if ((!dynamic_ && !other.dynamic_) || collider_.isTrigger || other.collider_.isTrigger) return false;
    // Either of the two may be the hinged one, so both pins are checked.
    if (pin_.holder.Get() == &other.node_ || other.pin_.holder.Get() == &node_) return false;
    return !(PhysicsWorld::Get().ignored[node_.layer] & Layers::MaskOf(other.node_.layer));
}

bool Body::ReadSettings() {
    if (!settings_) settings_ = node_.Get<RigidBody>();
    const bool dynamic = settings_ && settings_->IsLive() && !settings_->isKinematic;
    const Ref<HingeJoint> joint = dynamic ? node_.Get<HingeJoint>() : nullptr;
    const Ref<Node> holder = joint && joint->connectedBody ? joint->connectedBody->node : nullptr;
    // With a hinge, a change means that the joint is gone or replaced, or that a holder was gained
    // or lost since the pin was made. Without one, any joint is a change.
    const bool hingeChanged =
        hinge_ ? !joint || joint != pin_.joint || pin_.held != static_cast<bool>(holder) : static_cast<bool>(joint);
    if (dynamic == dynamic_ && !hingeChanged) return dynamic;

    // Leaving and entering the world is what makes it pair the body anew.
    FollowNode();
    // Enter sets both to zero, so they are saved here for a body that stays dynamic while its
    // hinge changes.
    const btVector3 velocity = solid_->getLinearVelocity(), spin = solid_->getAngularVelocity();
    ReleaseHinge();
    PhysicsWorld::Get().dynamics.removeRigidBody(solid_.get());
    dynamic_ = dynamic;
    pin_ = {joint, holder, static_cast<bool>(holder)};
    Enter();
    if (dynamic) {
        solid_->setLinearVelocity(velocity);
        solid_->setAngularVelocity(spin);
    }
    if (joint) ReadHinge();
    return dynamic;
}

// NoteContact sets the count to 0 and BeforeStep adds 1, so falling begins with the 11th step
// without contact. Enter resets it too, so a body just let go is also carried at first.
bool Body::IsFalling() const { return dynamic_ && !hinge_ && stepsSinceContact_ > kStepsCarriedAfterContact; }

btTransform Body::NodePose() const {
    return btTransform(ToBullet(node_.Rotation()), ToBullet(node_.ToWorld(centerOfMass_)));
}

void Body::FollowNode() {
    const uint32_t version = node_.PoseVersion();
    if (std::exchange(poseVersion_, version) == version) return;
    // Mirrored and zero scales become small positive ones at least, and differences within
    // rounding do not touch the shape.
    if (const Vec3 scale = glm::max(glm::abs(node_.WorldScale()), 1e-3f); glm::distance(scale, scale_) > 1e-4f) {
        scale_ = scale;
        shape_.setLocalScaling(ToBullet(scale));
        // A dynamic body may have lost its RigidBody before ReadSettings notices, and SetMass
        // would read the mass from it.
        if (!dynamic_ || settings_) SetMass();
    }
    // In free fall, an unchanged local position means that only a parent moved or Settle showed
    // the body ahead. Neither may reach the simulation, so the solid keeps its own pose.
    if (!IsFalling() || node_.LocalPosition() != shownAt_) {
        const btTransform pose = NodePose();
        if (hinge_) {
            // The rotation from the old pose to the new one, so it must be taken before the pose
            // is replaced. Turning the velocities with it lets the swing go on unchanged as seen
            // from the turned model.
            const btMatrix3x3 turn = pose.getBasis() * solid_->getWorldTransform().getBasis().transpose();
            solid_->setLinearVelocity(turn * solid_->getLinearVelocity());
            solid_->setAngularVelocity(turn * solid_->getAngularVelocity());
        }
        solid_->setCenterOfMassTransform(pose);
    }
    // Followers sleep, and the world refreshes the bounds of active bodies only, so rays and
    // pairing would otherwise use the old place.
    PhysicsWorld::Get().dynamics.updateSingleAabb(solid_.get());
}

void Body::BeforeStep() {
    ++stepsSinceContact_;
    if (!dynamic_) {
        // Friction is the product of both sides', so a follower leaves it to the body that slides on it.
        solid_->setFriction(1);
        return;
    }
    RigidBody& settings = *settings_;
    solid_->setGravity(ToBullet(settings.useGravity ? PhysicsWorld::Get().gravity : Vec3(0)));
    solid_->setDamping(Damping(settings.drag), Damping(settings.angularDrag));
    solid_->setFriction(settings.friction);
    // The exchange empties the stored impulse, so it acts in one step only.
    solid_->applyCentralImpulse(ToBullet(std::exchange(settings.impulse_, Vec3(0))));
    solid_->applyTorqueImpulse(ToBullet(std::exchange(settings.torqueImpulse_, Vec3(0))));
    // The holder may have moved or the scale changed since the last step, so both frames are
    // worked out again.
    if (hinge_) hinge_->setFrames(HingeInBody(), HingeInWorld());
}

void Body::AfterStep() {
    if (!dynamic_) return;
    btTransform pose = solid_->getWorldTransform();
    if (hinge_) {
        // The solver lets a hinge give a little under load, which would show at the screw.
        const btTransform inBody = HingeInBody(), inWorld = HingeInWorld();
        const btVector3 axis = pose.getBasis() * inBody.getBasis().getColumn(2);
        // Turn first, by the smallest angle that lines up the axes, then shift: where the anchor
        // lies depends on the rotation.
        pose.setRotation(shortestArcQuat(axis, inWorld.getBasis().getColumn(2)) * pose.getRotation());
        pose.getOrigin() += inWorld.getOrigin() - pose * inBody.getOrigin();
        solid_->setCenterOfMassTransform(pose);
    }
    MoveNodeTo(pose);
}

void Body::Settle(float secondsSinceStep) {
    if (!IsFalling() || node_.LocalPosition() != shownAt_) return;
    btTransform ahead;
    // Starts from the simulated pose and leaves the solid alone, so repeated calls between two
    // steps do not add up.
    btTransformUtil::integrateTransform(solid_->getWorldTransform(), solid_->getLinearVelocity(),
                                        solid_->getAngularVelocity(), secondsSinceStep, ahead);
    MoveNodeTo(ahead);
}

void Body::MoveNodeTo(const btTransform& pose) {
    const Quat rotation = ToQuat(pose.getRotation());
    node_.SetRotation(rotation);
    // Undoes NodePose: with a centre of mass at y = 1, a scale of 2 and no rotation, a body at y =
    // 5 puts its node at y = 3.
    node_.SetPosition(ToVec(pose.getOrigin()) - rotation * (centerOfMass_ * node_.WorldScale()));
    // Read back rather than computed, so that a later comparison is exact.
    shownAt_ = node_.LocalPosition();
}

void Body::ReadHinge() {
    const Vec3 point = node_.ToWorld(pin_.joint->anchor);
    const Quat rotation = node_.Rotation() * LookRotation(pin_.joint->axis);
    // Kept in the holder's space, so that HingeInWorld finds the pin again after the holder moves,
    // turns or scales.
    pin_.point = pin_.holder ? pin_.holder->ToLocal(point) : point;
    pin_.rotation = pin_.holder ? glm::inverse(pin_.holder->Rotation()) * rotation : rotation;
    // The world is the other side of this constraint, so the hinged body does not pull on its
    // holder.
    hinge_ = std::make_unique<btHingeConstraint>(*solid_, HingeInBody());
    PhysicsWorld::Get().dynamics.addConstraint(hinge_.get());
}

void Body::ReleaseHinge() {
    if (hinge_) PhysicsWorld::Get().dynamics.removeConstraint(hinge_.get());
    hinge_.reset();
}

btTransform Body::HingeInBody() const {
    // The body's transform carries no scale, so the offset from the centre of mass is scaled here.
    return btTransform(ToBullet(LookRotation(pin_.joint->axis)),
                       ToBullet((pin_.joint->anchor - centerOfMass_) * node_.WorldScale()));
}

btTransform Body::HingeInWorld() const {
    if (!pin_.holder) return btTransform(ToBullet(pin_.rotation), ToBullet(pin_.point));
    return btTransform(ToBullet(pin_.holder->Rotation() * pin_.rotation), ToBullet(pin_.holder->ToWorld(pin_.point)));
}
