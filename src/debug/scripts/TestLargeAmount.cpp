/*
 * Feeds two lists from one vector of random items, so that their costs can be compared, and a
 * third from a fixed run of typed rows. OnStart installs the callbacks and fills the vectors
 * before it calls UpdateData on the lists. The callbacks look items up by index when called, so
 * each later change to testData is followed at once by UpdateData on both timed lists.
 */
#include "debug/scripts/TestLargeAmount.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(TestLargeAmount);

namespace {

constexpr int kStartItems = 30, kBodies = 30;
constexpr int kBusyMax = 100;  ///< exclusive
constexpr float kWidth = 300;
constexpr std::array<float, 5> kHeights{150, 125, 100, 75, 50};
constexpr float kKindWidth = 750;
constexpr std::array<float, 3> kKindHeights{114, 284, 500};
const std::array<std::string, 3> kKindChildren{"Head", "Body", "End"};

/// Work for the size function, so that the two lists' costs can be told apart.
void BusyWork() {
    // The cost varies from call to call, from nothing to 99 numbers joined: from 98 with count 3
    // builds "9899100".
    const int from = Random::Range(0, kBusyMax), count = Random::Range(0, kBusyMax);
    std::string numbers;
    for (int i = from; i < from + count; ++i) numbers += std::to_string(i);
}

}  // namespace

void TestLargeAmount::OnStart() {
    SetUpTimedList(scrollView);
    SetUpTimedList(scrollViewEx);
    SetUpKindsList();
    for (int i = 0; i < kStartItems; ++i) testData.push_back({ListTestData::RandomSizeName(), ""});
    // Makes 32 rows, one of kind 1, thirty of kind 2 and one of kind 3, with heights that add up
    // to 114 + 30 * 284 + 500 = 9134.
    myData.push_back({1});
    myData.insert(myData.end(), kBodies, {2});
    myData.push_back({3});
    for (const Ref<DynamicList>& list : {scrollView, scrollViewEx, ScrollViewMY}) list->UpdateData();
}

void TestLargeAmount::SetUpTimedList(const Ref<DynamicList>& list) {
    list->fillCell = [this](int index, const Ref<Node>& cell) {
        ListTestData::ShowName(cell, testData.at(static_cast<size_t>(index)), index);
    };
    list->itemSize = [this](int index) {
        BusyWork();
        return ListTestData::SizeByName(testData.at(static_cast<size_t>(index)).name, kWidth, kHeights);
    };
    list->itemCount = [this] { return static_cast<int>(testData.size()); };
}

void TestLargeAmount::SetUpKindsList() {
    ScrollViewMY->fillCell = [this](int index, const Ref<Node>& cell) {
        const int kind = myData.at(static_cast<size_t>(index)).index;
        // Kinds count from 1 and children from 0, so kind 2 shows "Body" and hides the other two.
        // Each child is set on or off every time, so a cell that showed another kind before comes
        // out right.
        for (size_t i = 0; i < kKindChildren.size(); ++i) {
            if (const Ref<Node> child = cell->Find(kKindChildren[i])) child->SetActive(static_cast<int>(i) + 1 == kind);
        }
    };
    ScrollViewMY->itemSize = [this](int index) {
        const int kind = myData.at(static_cast<size_t>(index)).index;
        // Kind 3 gives 750 by 500. A kind outside 1 to 3 takes no room, and the test keeps the
        // array index in range.
        return kind >= 1 && kind <= 3 ? Vec2(kKindWidth, kKindHeights[static_cast<size_t>(kind - 1)]) : Vec2(0);
    };
    ScrollViewMY->itemCount = [this] { return static_cast<int>(myData.size()); };
}

// The runs go one after the other, scrollView first, and each draws its own random numbers in
// BusyWork.
void TestLargeAmount::TimeBoth(const std::function<void(DynamicList&)>& each) const {
    const double plain = ListTestData::TimeMs([&] { each(*scrollView); });
    const double ex = ListTestData::TimeMs([&] { each(*scrollViewEx); });
    Log::Info(fmt::format("cost time in ms:     ScrollView:{0}     ScrollViewEx:{1}", plain, ex));
}

void TestLargeAmount::AddRandomData() {
    const int at = ListTestData::RandomInsertPlace(testData.size());
    testData.insert(testData.begin() + at, {ListTestData::RandomSizeName(), ""});
    TimeBoth([](DynamicList& list) { list.UpdateData(); });
}

void TestLargeAmount::RemoveRandomData() {
    // An empty vector has no element to erase, so nothing is updated or timed either.
    if (testData.empty()) return;
    testData.erase(testData.begin() + Random::Range(0, static_cast<int>(testData.size())));
    TimeBoth([](DynamicList& list) { list.UpdateData(); });
}

void TestLargeAmount::ScrollToRandom() {
    const int index = Random::Range(0, static_cast<int>(testData.size()));
    TimeBoth([index](DynamicList& list) { list.JumpTo(index); });
}
