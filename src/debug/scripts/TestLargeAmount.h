#pragma once

#include "debug/scripts/ListTestData.h"

/// Times two dynamic lists against each other on the same random items, in a test scene, and shows a third list of
/// three kinds of cell. Its public methods are for test buttons.
class TestLargeAmount : public Component {
public:
    Ref<DynamicList> scrollView, scrollViewEx, ScrollViewMY;

    FIELDS(scrollView, scrollViewEx, ScrollViewMY)

    std::vector<DefaultScrollItemData> testData;
    std::vector<MyScrollItemData> myData;

    void AddRandomData();
    void RemoveRandomData();
    void ScrollToRandom();

protected:
    void OnStart() override;

private:
    void SetUpTimedList(const Ref<DynamicList>& list);
    void SetUpKindsList();
    /// Runs `each` on both timed lists, and logs how long each took.
    void TimeBoth(const std::function<void(DynamicList&)>& each) const;
};
