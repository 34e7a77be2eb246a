/*
 * Scrolls a content node inside its parent, as offsets measured anew from the two nodes. Drag and
 * wheel events place the content at once through SetOffset. OnLateUpdate then derives a velocity
 * from the movement while the content is held, and after the release spends it and pulls the
 * content back from beyond its edges.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(ScrollRect);

namespace {

constexpr float kSpeedLeftAfterASecond = 0.08f;
constexpr float kSpringRate = 14;  ///< per second
constexpr float kGiveBeyondEdge = 0.35f;
constexpr float kUnitsPerNotch = 120;
/// Offsets grow to the right and downwards, so the content moves the other way on x only.
constexpr Vec2 kContentDirection{-1, 1};

}  // namespace

Vec2 ScrollRect::Offset() const {
    const Rect view = content->Parent()->LocalRect(), own = content->LocalRect();
    const Vec2 topLeft = Vec2(content->LocalPosition()) + Vec2(own.min.x, own.max.y);
    // An axis that does not scroll is multiplied by 0, so its offset reads 0 wherever the content
    // lies.
    return (topLeft - Vec2(view.min.x, view.max.y)) * kContentDirection * Axes();
}

Vec2 ScrollRect::MaxOffset() const { return glm::max(content->Size() - ViewportSize(), 0.0f) * Axes(); }

void ScrollRect::SetOffset(Vec2 offset) {
    // Shifts by the difference from the present offset, so the content's anchors need not be known
    // here.
    content->SetAnchoredPosition(content->AnchoredPosition() + (offset - Offset()) * kContentDirection * Axes());
}

Vec2 ScrollRect::NormalizedPosition() const {
    // Content that fits its view has a largest offset of 0; dividing by at least 1 keeps the share
    // finite.
    const Vec2 share = Offset() / glm::max(MaxOffset(), 1.0f);
    // With 75 of 300 units scrolled down, y is 1 - 0.25 = 0.75.
    return {share.x, 1 - share.y};
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    Canvas::LayOut(*content);
    StopMovement();
    SetOffset({MaxOffset().x * position, Offset().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    Canvas::LayOut(*content);
    StopMovement();
    SetOffset({Offset().x, MaxOffset().y * (1 - position)});
}

bool ScrollRect::WantsDrag(const PointerEvent& event) const {
    const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    const bool nested = node->Parent() && node->Parent()->GetInParent<ScrollRect>();
    return content && (!nested || (sideways ? horizontal : vertical));
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    // OnDrag measures from this fixed offset. Adding to the current one would apply the edge's
    // resistance again with each event.
    offsetAtPress_ = Offset();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const auto local = [&](Vec2 screen) { return Vec2(content->Parent()->ToLocal(Canvas::ToWorld(screen))); };
    const Vec2 wanted = offsetAtPress_ + (local(event.position) - local(event.pressPosition)) * kContentDirection;
    // Inside the range both values are equal and the mix changes nothing. Beyond it 35% of the
    // excess remains: 100 units past the edge show as 35.
    SetOffset(glm::mix(glm::clamp(wanted, Vec2(0), MaxOffset()), wanted, kGiveBeyondEdge));
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEvent& event) {
    StopMovement();
    SetOffset(glm::clamp(Offset() - Axes() * event.wheelNotches * kUnitsPerNotch, Vec2(0), MaxOffset()));
}

void ScrollRect::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    // A frame of no length would divide by zero in the velocity.
    if (!content || seconds <= 0) return;
    Vec2 offset = Offset();
    if (dragging_) {
        // Blends in the newest speed, by a third at 60 frames per second, so that one uneven frame
        // does not decide the throw.
        velocity_ = inertia ? glm::mix(velocity_, (offset - lastOffset_) / seconds, Clamp01(seconds * 20)) : Vec2(0);
    } else {
        const Vec2 beyond = offset - glm::clamp(offset, Vec2(0), MaxOffset());
        const float spring = 1 - std::exp(-kSpringRate * seconds);
        // Both decays are exponential in time, so the glide hardly depends on the frame rate.
        // Beyond an edge the speed dies much faster.
        velocity_ *= glm::length(beyond) > 0 ? (1 - spring) * (1 - spring) : std::pow(kSpeedLeftAfterASecond, seconds);
        if (glm::length(velocity_) < 5) StopMovement();
        // Less than half a unit beyond the edge is removed at once, since the spring alone would
        // only ever approach it.
        offset += velocity_ * seconds - (glm::length(beyond) < 0.5f ? beyond : beyond * spring);
        SetOffset(offset);
    }
    // The exchange stores this frame's offset even when no signal is sent, because the next
    // velocity is measured from it.
    if (glm::distance(std::exchange(lastOffset_, offset), offset) > 1e-2f) onValueChanged(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}
