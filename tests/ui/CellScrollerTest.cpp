/*
 * Checks a scrolling list that has cells just for rows about its sight, using one list of a
 * hundred named rows. The fixture builds the list from a layout text and fills it; the tests then
 * move, space or select, and compare the cells' screen rectangles with the list's own. A cell
 * takes its row's text as its node name, so the name tells which row a cell shows. The selection
 * is read from the context that the list gives out.
 */
#include "engine/canvas/Canvas.h"
#include "support/EngineTest.h"
#include "ui/controls/CellScroller.h"

namespace {

struct Word {
    std::string text;
};

struct WordContext {
    // -1 selects no row, since rows count from 0.
    int SelectedIndex = -1;
    std::function<void(int index)> OnCellClicked;
};

/// Shows its row as its name, and counts how often it was filled.
class WordCell : public Component {
public:
    void UpdateContent(const Word& row) {
        node->name = row.text;
        ++fills;
    }
    int fills = 0;
};

class WordScroller : public CellScroller<Word, WordContext, WordCell> {};
REGISTER_COMPONENT(WordCell);
REGISTER_COMPONENT(WordScroller);

/// A column of a hundred words in cells 80 high and 20 apart, 500 in sight.
class CellScrollers : public EngineTest {
protected:
    CellScrollers() {
        list = MakeOnCanvas(R"(
            size: 500
            WordScroller: {content: Content, cellTemplate: Cell, cellSize: 80, spacing: 20}
            children:
              Content: {anchors: [0, 1, 1, 1], pivot: [0.5, 1]}
              Cell: {size: [500, 80], WordCell: {}})")
                   ->Get<WordScroller>();
        std::vector<Word> words;
        for (int i = 0; i < 100; ++i) words.push_back({fmt::format("w{}", i)});
        list->UpdateData(std::move(words));
    }

    Rect Sight() const { return Canvas::ScreenRect(*list->node); }
    // The row must have a cell, as the result of CellOf is dereferenced; a row far out of sight
    // has none.
    Rect CellRect(int index) const { return Canvas::ScreenRect(*list->CellOf(index)); }

    Ref<WordScroller> list;
};

TEST_F(CellScrollers, ThePaddingsAndTheSpacingLayTheListOutAgain) {
    EXPECT_EQ(list->DataCount(), 100);
    EXPECT_EQ(list->CellSize(), 80);
    EXPECT_EQ(list->CellTemplate()->name, "Cell");
    EXPECT_EQ(list->CellOf(1)->name, "w1");
    // No spacing follows the last cell: 8000 for the cells and 1980 for the 99 gaps make 9980.
    EXPECT_FLOAT_EQ(list->content->Size().y, 100 * 80 + 99 * 20);

    list->SetPaddingTop(30);
    EXPECT_NEAR(Sight().max.y - CellRect(0).max.y, 30, 0.01);
    list->SetSpacing(0);
    EXPECT_NEAR(CellRect(0).min.y - CellRect(1).max.y, 0, 0.01);
    list->SetPaddingBottom(10);
    EXPECT_FLOAT_EQ(list->content->Size().y, 30 + 100 * 80 + 10);
    EXPECT_EQ(std::tuple(list->PaddingTop(), list->Spacing(), list->PaddingBottom()), std::tuple(30, 0, 10));
}

TEST_F(CellScrollers, JumpsAndGlidesSelectTheRowAndBringItToItsPlace) {
    // Row 50 begins 50 * 100 = 5000 down and has its centre at 5040, so the list scrolls to 5040 -
    // 250 = 4790.
    list->JumpTo(50, WordScroller::Alignment::Middle);
    EXPECT_EQ(list->Context().SelectedIndex, 50);
    EXPECT_NEAR(CellRect(50).Center().y, Sight().Center().y, 0.01);
    list->JumpTo(60, WordScroller::Alignment::Lower);
    EXPECT_NEAR(CellRect(60).min.y, Sight().min.y, 0.01);

    list->ScrollTo(10, 0.5f, Ease::Linear, WordScroller::Alignment::Upper);
    EXPECT_EQ(list->Context().SelectedIndex, 10);
    // Halfway from 5580, where the last jump ended, to 1000 is 3290: about rows 33 to 37 are in
    // sight.
    Wait(0.25);
    EXPECT_FALSE(list->CellOf(10)) << "still on its way";
    Wait(0.5);
    EXPECT_NEAR(CellRect(10).max.y, Sight().max.y, 0.01);

    list->SetPosition(5);
    Frames();
    EXPECT_NEAR(CellRect(5).max.y, Sight().max.y, 0.01);
    EXPECT_EQ(list->Context().SelectedIndex, 10) << "placing selects nothing";
    for (const auto [alignment, share] : {std::pair{WordScroller::Alignment::Upper, 0.0f},
                                          {WordScroller::Alignment::Middle, 0.5f},
                                          {WordScroller::Alignment::Lower, 1.0f}}) {
        EXPECT_EQ(WordScroller::GetAlignment(alignment), share);
    }
}

TEST_F(CellScrollers, OnlyANewSelectionRefillsTheCellsInSight) {
    const Ref<WordCell> first = list->CellOf(0)->Get<WordCell>();
    // The count starts here because filling the list has already filled this cell.
    const int fills = first->fills;
    list->UpdateSelection(3);
    EXPECT_EQ(first->fills, fills + 1);
    list->UpdateSelection(3);
    EXPECT_EQ(first->fills, fills + 1);

    std::vector<int> clicked;
    list->OnCellClicked([&](int index) { clicked.push_back(index); });
    // The handler given to the list is reached through the context, so a cell can report a click
    // with the context alone.
    list->Context().OnCellClicked(4);
    EXPECT_EQ(clicked, std::vector{4});
}

}  // namespace
