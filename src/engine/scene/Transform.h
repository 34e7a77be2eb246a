#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

/// Where a node is. Every node also has a rectangle, anchored in its parent's; in 3D scenes it is simply empty.
class Transform : public Object {
public:
    Vec3 LocalPosition() const { return offset_ + Vec3(AnchorPoint(), 0); }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position) { Change(offset_, position - Vec3(AnchorPoint(), 0)); }
    void SetLocalRotation(Quat rotation) { Change(rotation_, glm::normalize(rotation)); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { Change(scale_, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return Cached().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to this node.
    Vec3 WorldScale() const { return Cached().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& WorldMatrix() const { return Cached().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// A node of no size has no local space; every point is then its origin.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose may have changed.
    uint32_t PoseVersion() const { return Cached().version; }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(offset_); }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 Pivot() const { return pivot_; }
    /// Fractions of the parent's rectangle, from its bottom left.
    Rect Anchors() const { return anchors_; }
    Vec2 Size() const { return Cached().size; }
    Rect LocalRect() const { return {-pivot_ * Size(), (1.0f - pivot_) * Size()}; }
    void SetAnchoredPosition(Vec2 position) { Change(offset_, Vec3(position, offset_.z)); }
    void SetSizeDelta(Vec2 size) { Change(sizeDelta_, size); }
    void SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * anchors_.Size()); }
    void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
    void SetAnchors(Rect anchors) { Change(anchors_, anchors); }
    /// Covers the parent's whole rectangle.
    void Stretch();

    void CopyPoseFrom(const Transform& other);

protected:
    virtual const Transform* ParentTransform() const = 0;
    virtual void InvalidateChildren() = 0;
    void Invalidate();

private:
    struct World {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        Vec2 size{0};
        uint32_t version = 0;
    };

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        Invalidate();
    }
    const World& Cached() const {
        if (stale_) Recompute();
        return world_;
    }
    void Recompute() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    Vec3 offset_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
    mutable World world_;
    mutable bool stale_ = true;
};
