#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/Lists.h"

/// A list of rows in cells of one size, with cells only for the rows in sight. The game's scrollers are all of
/// this kind and differ only in their row, their context (the row picked last, and what a tap on a cell does) and
/// their cell, a component on the cell template with `UpdateContent(row)`.
template <class Row, class TContext, class Cell>
class CellScroller : public RecyclingList {
public:
    enum class Alignment { Upper, Middle, Lower };

    float CellSize() const { return cellSize; }
    const Ref<Node>& CellTemplate() const { return cellTemplate; }
    /// Of the rows handed over last.
    int DataCount() const { return static_cast<int>(rows.size()); }

    float PaddingTop() const { return paddingHead; }
    float PaddingBottom() const { return paddingTail; }
    float Spacing() const { return spacing; }
    void SetPaddingTop(float value) { Relay(paddingHead, value); }
    void SetPaddingBottom(float value) { Relay(paddingTail, value); }
    void SetSpacing(float value) { Relay(spacing, value); }

    void OnCellClicked(std::function<void(int index)> action) { context.OnCellClicked = std::move(action); }
    const TContext& Context() const { return context; }

    /// Hands the rows over; the cells in sight show them at once.
    void UpdateData(std::vector<Row> data) {
        rows = std::move(data);
        SetCount(DataCount());
    }
    /// Selects the row and glides to it.
    void ScrollTo(int index, float duration, Ease easing, Alignment alignment) {
        UpdateSelection(index);
        RecyclingList::ScrollTo(index, duration, easing, GetAlignment(alignment));
    }
    /// Selects the row and shows it at once.
    void JumpTo(int index, Alignment alignment) {
        UpdateSelection(index);
        RecyclingList::JumpTo(index, GetAlignment(alignment));
    }
    /// Where in the view the row comes to stand: 0 at its start, 1 at its end.
    static float GetAlignment(Alignment alignment) {
        switch (alignment) {
            case Alignment::Upper: return 0;
            case Alignment::Middle: return 0.5f;
            case Alignment::Lower: return 1;
        }
        return 0;
    }
    /// A new selection refills the cells in sight.
    void UpdateSelection(int index) {
        if (index == context.SelectedIndex) return;
        context.SelectedIndex = index;
        Refresh();
    }
    /// How many rows lie before the view.
    void SetPosition(float position) { RecyclingList::SetPosition(position); }

protected:
    void OnCreate() override {
        RecyclingList::OnCreate();
        fillCell = [this](int index, const Ref<Node>& cell) {
            if (const Ref<Cell> item = cell->Get<Cell>()) item->UpdateContent(rows[index]);
        };
    }

    std::vector<Row> rows;
    TContext context;

private:
    void Relay(float& field, float value) {
        field = value;
        SetCount(DataCount());
    }
};
