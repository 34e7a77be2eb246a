/*
 * Drives six lists from the single vector testData, with callbacks that read it by index. Lists()
 * fixes the order in which OnStart hands out the callbacks, so positions 0 to 5 there decide what
 * each list shows. OnStart makes the measuring label and sets the callbacks before the first
 * UpdateData. Later changes at the end of the vector go through UpdateDataIncrementally, while a
 * removal at a random place calls UpdateData.
 */
#include "debug/scripts/TestScript.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "foundation/util/Utils.h"

REGISTER_COMPONENT(TestScript);

namespace {

constexpr int kStartItems = 50;
constexpr float kWidth = 300;
constexpr std::array<float, 5> kHeights{120, 110, 100, 90, 80};

}  // namespace

std::array<Ref<DynamicList>, 6> TestScript::Lists() const {
    return {scrollView_1, scrollView_2, scrollView_3, scrollView_4, scrollView_5, scrollView_6};
}

// Overwrites the one shared label on each call, so it works only after OnStart has made that
// label.
float TestScript::TextHeight(const std::string& text) const {
    templateTextItemInstance->SetText(text);
    return templateTextItemInstance->PreferredHeight();
}

void TestScript::OnStart() {
    templateTextItemInstance = Instantiate(templateTextItem->node, templateTextItem->node->Parent())->Get<Label>();
    templateTextItemInstance->node->SetLocalScale(0);
    // The same width that byText reports for a cell, so the height is measured for the width in
    // use.
    templateTextItemInstance->node->SetSize({kWidth, templateTextItem->node->Size().y});

    // The return type is spelled out so that the item comes back by reference; a deduced one would
    // copy both strings on each call. The lambdas below hold this one by value, because they
    // outlive OnStart.
    const auto item = [this](int index) -> const DefaultScrollItemData& {
        return testData.at(static_cast<size_t>(index));
    };
    const auto showName = [item](int index, const Ref<Node>& cell) {
        ListTestData::ShowName(cell, item(index), index);
    };
    const auto showText = [item](int index, const Ref<Node>& cell) {
        cell->SetActive(true);
        if (const Ref<Label> text = Utils::FindAndGetComponent<Label>(cell, "Text"))
            text->SetText(item(index).longString);
    };
    const auto bySize = [item](int index) { return ListTestData::SizeByName(item(index).name, kWidth, kHeights); };
    const auto byText = [this, item](int index) { return Vec2(kWidth, TextHeight(item(index).longString)); };

    const auto lists = Lists();
    for (const Ref<DynamicList>& list : lists) list->itemCount = [this] { return static_cast<int>(testData.size()); };
    lists[0]->fillCell = lists[3]->fillCell = showName;
    lists[1]->fillCell = lists[4]->fillCell = showName;
    lists[2]->fillCell = lists[5]->fillCell = showText;
    lists[1]->itemSize = bySize;
    // Swaps the two sides for the list that runs across: 300 by 120 becomes 120 by 300.
    lists[4]->itemSize = [bySize](int index) {
        const Vec2 size = bySize(index);
        return Vec2(size.y, size.x);
    };
    // Lists 0 and 3 are given no itemSize here and keep the one they have.
    lists[2]->itemSize = lists[5]->itemSize = byText;

    for (int i = 0; i < kStartItems; ++i) {
        testData.insert(testData.begin() + ListTestData::RandomInsertPlace(testData.size()),
                        ListTestData::RandomItem());
    }
    for (const Ref<DynamicList>& list : lists) list->UpdateData();
}

void TestScript::RemoveRandomData() {
    if (testData.empty()) return;
    testData.erase(testData.begin() + Random::Range(0, static_cast<int>(testData.size())));
    for (const Ref<DynamicList>& list : Lists()) list->UpdateData();
}

void TestScript::AppendRandomData() {
    testData.push_back(ListTestData::RandomItem());
    // Appending leaves the index of each earlier item as it was, unlike a removal from the middle.
    for (const Ref<DynamicList>& list : Lists()) list->UpdateDataIncrementally();
}

void TestScript::RemoveLastData() {
    if (testData.empty()) return;
    testData.pop_back();
    for (const Ref<DynamicList>& list : Lists()) list->UpdateDataIncrementally();
}
