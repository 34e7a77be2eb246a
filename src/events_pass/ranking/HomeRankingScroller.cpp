#include "events_pass/ranking/HomeRankingScroller.h"

#include "events_pass/ranking/HomeRankingItem.h"

REGISTER_COMPONENT(HomeRankingScroller);

namespace {

constexpr float kUpper = 0, kMiddle = 0.5f, kLower = 1;

}  // namespace

void HomeRankingScroller::OnCreate() {
    RecyclingList::OnCreate();
    fillCell = [this](int index, const Ref<Node>& cell) { FillCell(index, cell); };
}

void HomeRankingScroller::FillCell(int index, const Ref<Node>& cell) const {
    if (const Ref<HomeRankingItem> item = cell->Get<HomeRankingItem>()) item->UpdateContent(rows[index]);
}

void HomeRankingScroller::UpdateData(std::vector<HomeRankingItemData> data) {
    rows = std::move(data);
    SetCount(DataCount());
}

void HomeRankingScroller::Relay(float& field, float value) {
    field = value;
    SetCount(DataCount());
}

float HomeRankingScroller::GetAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper: return kUpper;
        case Alignment::Middle: return kMiddle;
        case Alignment::Lower: return kLower;
    }
    return kUpper;
}

void HomeRankingScroller::ScrollTo(int index, float duration, Ease easing, Alignment alignment) {
    UpdateSelection(index);
    RecyclingList::ScrollTo(index, duration, easing, GetAlignment(alignment));
}

void HomeRankingScroller::JumpTo(int index, Alignment alignment) {
    UpdateSelection(index);
    RecyclingList::JumpTo(index, GetAlignment(alignment));
}

void HomeRankingScroller::UpdateSelection(int index) {
    if (index == context.SelectedIndex) return;
    context.SelectedIndex = index;
    Refresh();
}
