/*
 * Keeps a node's pose as local values and derives the world pose from them on demand. A setter
 * marks the node and those below it stale, and the next world read rebuilds the cache from the
 * parent's, refreshing stale ancestors on the way. World setters convert into the parent's space
 * and then go through the local setters.
 */
#include "engine/scene/Transform.h"

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // A scale of zero on one axis makes the determinant zero, and the matrix then has no inverse.
    if (std::abs(glm::determinant(axes)) < 1e-24f) return Vec3(0);
    return glm::inverse(axes) * (worldPoint - Position());
}

void Transform::Stretch() {
    SetAnchors({Vec2(0), Vec2(1)});
    SetSizeDelta(Vec2(0));
    SetAnchoredPosition(Vec2(0));
}

void Transform::CopyPoseFrom(const Transform& other) {
    offset_ = other.offset_;
    rotation_ = other.rotation_;
    scale_ = other.scale_;
    anchors_ = other.anchors_;
    pivot_ = other.pivot_;
    sizeDelta_ = other.sizeDelta_;
    Invalidate();
}

void Transform::Invalidate() {
    // A node is fresh only while its parent is, so everything below a stale node is stale already.
    if (stale_) return;
    stale_ = true;
    InvalidateChildren();
}

// Reading the parent's rectangle and matrix refreshes the parent first, so no node turns fresh
// under a stale one. The early return in Invalidate relies on that.
void Transform::Recompute() const {
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(LocalPosition(), 1);

    const Transform* parent = ParentTransform();
    world_.matrix = parent ? parent->WorldMatrix() * local : local;
    world_.rotation = parent ? parent->Rotation() * rotation_ : rotation_;
    world_.scale = parent ? parent->WorldScale() * scale_ : scale_;
    world_.size = ParentRect().Size() * anchors_.Size() + sizeDelta_;
    ++world_.version;
    stale_ = false;
}

Rect Transform::ParentRect() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 Transform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // With a parent from -100 to 100, anchors from 0.25 to 0.75 and a pivot of 0, one axis gives
    // -100 + 200 * 0.25 = -50.
    return parent.min + parent.Size() * (anchors_.min + anchors_.Size() * pivot_);
}
