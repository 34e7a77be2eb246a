/*
 * Places cells by their distance from a fractional position, while a whole page number holds the
 * goal. Drags move the position directly; Turn changes the goal and starts a glide towards it, and
 * both a finished swipe and the idle timer go through Turn. Arrange only reads the position, so
 * every kind of movement shows in the next layout.
 */
#include "engine/canvas/Carousel.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(Carousel);

namespace {

constexpr float kGlideSeconds = 0.35f;
constexpr float kSwipeToTurn = 40;  ///< screen units

void Rebuild(std::vector<Ref<Node>>& copies, const Ref<Node>& original, int count) {
    for (const Ref<Node>& copy : std::exchange(copies, {})) {
        if (copy) copy->Destroy();
    }
    for (int i = 0; original && i < count; ++i) {
        copies.push_back(Instantiate(original, original->Parent()));
        copies.back()->SetActive(true);
    }
}

}  // namespace

void Carousel::OnCreate() {
    cellTemplate->SetActive(false);
    if (dotTemplate) dotTemplate->SetActive(false);
}

void Carousel::Setup(int count, const std::function<void(int, Ref<Node>)>& fillCell) {
    glide_.Kill();
    page_ = 0;
    position_ = idleSeconds_ = 0;
    Rebuild(cells_, cellTemplate, count);
    Rebuild(dots_, dotTemplate, count > 1 ? count : 0);
    for (int i = 0; i < Count(); ++i) fillCell(i, cells_[i]);
    Arrange();
}

// Brings a page that ran past the ends back into range: with 4 cells, page -1 becomes 3.
int Carousel::Page() const { return cells_.empty() ? 0 : (page_ % Count() + Count()) % Count(); }

void Carousel::Turn(int pages) {
    const int before = Page();
    page_ = loop && Count() > 1 ? page_ + pages : std::clamp(page_ + pages, 0, std::max(Count() - 1, 0));
    idleSeconds_ = 0;
    glide_.Kill();
    glide_ =
        Tweens::Value(this, position_, static_cast<float>(page_), kGlideSeconds, [this](float at) { position_ = at; });
    if (Page() != before) onPageChanged(Page());
}

void Carousel::Arrange() {
    for (int i = 0; i < Count(); ++i) {
        float pages = static_cast<float>(i) - position_;
        // Takes the shorter way round: with 5 cells and position 0, cell 4 lies at -1, just left
        // of the first.
        if (loop && Count() > 1) pages = std::remainder(pages, static_cast<float>(Count()));
        cells_[i]->SetAnchoredPosition(cellTemplate->AnchoredPosition() + Vec2(pages * Pitch(), 0));
    }
    for (int i = 0; i < std::ssize(dots_); ++i) {
        if (const Ref<Node> highlight = dots_[i]->Child(0)) highlight->SetActive(i == Page());
    }
}

bool Carousel::WantsDrag(const PointerEvent& event) const {
    return Count() > 1 && std::abs(event.delta.x) > std::abs(event.delta.y);
}

void Carousel::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    glide_.Kill();
}

void Carousel::OnDrag(const PointerEvent& event) {
    const auto page = static_cast<float>(page_);
    // Measured from the goal page, so one drag can never pull further than a neighbouring page.
    position_ = std::clamp(position_ - event.delta.x / Pitch(), page - 1, page + 1);
}

void Carousel::OnEndDrag(const PointerEvent& event) {
    dragging_ = false;
    const float swipe = event.position.x - event.pressPosition.x;
    // A swipe under 40 units turns by 0, which still starts the glide back to the current page. A
    // swipe to the left goes forward.
    Turn(std::abs(swipe) < kSwipeToTurn ? 0 : swipe < 0 ? 1 : -1);
}

void Carousel::OnUpdate() {
    if (dragging_ || !loop || autoSeconds <= 0) return;
    idleSeconds_ += Time::Delta();
    if (idleSeconds_ >= autoSeconds) Turn(1);
}

void Carousel::OnDisable() {
    dragging_ = false;
    glide_.Kill();
    // The glide was cut short, so the position jumps to its goal instead of resting between two
    // pages.
    position_ = static_cast<float>(page_);
}
