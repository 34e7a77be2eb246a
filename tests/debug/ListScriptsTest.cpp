/*
 * Builds small scenes from YAML text, lets the list scripts fill their scroll views for a few
 * frames, and compares the cells with the data behind them. The data is random, so an expected
 * size is looked up by the class name that the item happens to have. Adding and removing items is
 * then checked through the length of the data, the timing lines in the log and the cells that
 * remain.
 */
#include "debug/scripts/TestLargeAmount.h"
#include "debug/scripts/TestScript.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

/// A list of the test scenes: a scroll view with a cell that has a text and, for the list of kinds, three parts.
std::string ListYaml(const std::string& name) {
    // Written in flow style on one line, so that several lists can be joined with commas inside
    // one children mapping. Only the outer name differs, and the script's fields refer to it. The
    // cell's height of 50 is what a list without sizes of its own shows.
    return name +
           R"(: {size: [320, 600], DynamicList: {content: Content, cellTemplate: Cell}, children: {Content: {size: [320, 600], children: {Cell: {size: [300, 50], children: {Text: {Label: {}}, Head: {}, Body: {}, End: {}}}}}}})";
}

class ListScripts : public EngineTest {
protected:
    void SetUp() override {
        // The log keeps its listeners for the whole process, so the list outlives the test.
        Log::Listen([timings = timings](Log::Severity, const std::string& line) {
            if (line.starts_with("cost time in ms:")) timings->push_back(line);
        });
    }
    // Each test has its own list. The listener copies this pointer and not the fixture's, so a
    // line logged in a later test cannot reach a fixture that is gone.
    std::shared_ptr<std::vector<std::string>> timings = std::make_shared<std::vector<std::string>>();
};

TEST_F(ListScripts, TheLargeAmountSceneSizesCellsByClassAndTimesBothLists) {
    const Ref<Node> scene =
        MakeOnCanvas("TestLargeAmount: {scrollView: A, scrollViewEx: B, ScrollViewMY: C}\nchildren: {" + ListYaml("A") +
                     ", " + ListYaml("B") + ", " + ListYaml("C") + "}");
    Frames(2);
    const auto script = scene->Get<TestLargeAmount>();
    ASSERT_EQ(script->testData.size(), 30u);
    ASSERT_EQ(script->myData.size(), 32u);
    const std::map<std::string, float> heights{{"XXL", 150}, {"XL", 125}, {"L", 100}, {"M", 75}, {"S", 50}};
    const Ref<Node> first = script->scrollView->CellOf(0);
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->Size().y, heights.at(script->testData[0].name));
    // The text is the class and the index, such as "XL_0" for a first item of class XL.
    EXPECT_EQ(first->Find("Text")->Get<Label>()->text, script->testData[0].name + "_0");

    // The list of kinds: a head, then bodies, each cell showing only its own part.
    const Ref<Node> head = script->ScrollViewMY->CellOf(0), body = script->ScrollViewMY->CellOf(1);
    ASSERT_TRUE(head && body);
    EXPECT_FLOAT_EQ(head->Size().y, 114);
    EXPECT_FLOAT_EQ(body->Size().y, 284);
    EXPECT_TRUE(head->Find("Head")->IsActive());
    EXPECT_FALSE(head->Find("Body")->IsActive() || head->Find("End")->IsActive());
    EXPECT_TRUE(body->Find("Body")->IsActive());

    script->AddRandomData();
    EXPECT_EQ(script->testData.size(), 31u);
    script->RemoveRandomData();
    script->ScrollToRandom();
    EXPECT_EQ(script->testData.size(), 30u);
    // Read before the loop below, whose removals could log more. The data is back to 30 + 1 - 1 =
    // 30 by now.
    EXPECT_EQ(timings->size(), 3u);
    while (!script->testData.empty()) script->RemoveRandomData();
    script->RemoveRandomData();  // nothing left to remove
    Frames();
    // The frame before this lets the list drop its cells; an index without data then has no cell.
    EXPECT_FALSE(script->scrollView->CellOf(0));
}

TEST_F(ListScripts, TheSixListSceneSizesByClassAcrossAndByText) {
    std::string lists;
    // Each list ends in a comma, which is right because Measure always follows as the last child.
    for (int i = 1; i <= 6; ++i) lists += ListYaml("L" + std::to_string(i)) + ", ";
    const Ref<Node> scene = MakeOnCanvas(
        "TestScript: {scrollView_1: L1, scrollView_2: L2, scrollView_3: L3, scrollView_4: L4, scrollView_5: L5, "
        "scrollView_6: L6, templateTextItem: Measure}\nchildren: {" +
        lists + "Measure: {size: [300, 40], Label: {fontSize: 28}}}");
    Frames(2);
    const auto script = scene->Get<TestScript>();
    ASSERT_EQ(script->testData.size(), 50u);
    const std::map<std::string, float> heights{{"XXL", 120}, {"XL", 110}, {"L", 100}, {"M", 90}, {"S", 80}};
    const DefaultScrollItemData& item = script->testData[0];
    EXPECT_FLOAT_EQ(script->scrollView_1->CellOf(0)->Size().y, 50) << "the template's own size";
    EXPECT_FLOAT_EQ(script->scrollView_2->CellOf(0)->Size().y, heights.at(item.name));
    // This list runs sideways, so the class sets the width: an XL cell is 110 wide.
    EXPECT_FLOAT_EQ(script->scrollView_5->CellOf(0)->Size().x, heights.at(item.name)) << "across: swapped";
    EXPECT_EQ(script->scrollView_3->CellOf(0)->Find("Text")->Get<Label>()->text, item.longString);

    // A long text wraps to more lines than a single letter.
    script->testData[0].longString = "Wrap this long text of many words over several lines of the cell\n";
    // Both texts are set by hand, because random ones might wrap to the same number of lines.
    script->testData[1].longString = "A\n";
    // Takes an item off the end, so the two texts set above keep their places at 0 and 1.
    script->RemoveLastData();
    script->scrollView_3->UpdateData();
    Frames();
    EXPECT_GT(script->scrollView_3->CellOf(0)->Size().y, script->scrollView_3->CellOf(1)->Size().y);

    script->AppendRandomData();
    script->RemoveRandomData();
    // One removal above, then one item added and one removed: 50 - 1 + 1 - 1 = 49.
    EXPECT_EQ(script->testData.size(), 49u);
}

}  // namespace
