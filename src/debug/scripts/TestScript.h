#pragma once

#include "debug/scripts/ListTestData.h"
#include "engine/canvas/Label.h"

/// Six dynamic lists over the same random items, in a test scene: default sizes, sizes by class down and across,
/// and cells as tall as their text. Its public methods are for test buttons.
class TestScript : public Component {
public:
    Ref<DynamicList> scrollView_1, scrollView_2, scrollView_3, scrollView_4, scrollView_5, scrollView_6;
    /// Copied once, hidden at scale 0, to measure texts.
    Ref<Label> templateTextItem;

    FIELDS(scrollView_1, scrollView_2, scrollView_3, scrollView_4, scrollView_5, scrollView_6, templateTextItem)

    std::vector<DefaultScrollItemData> testData;

    void RemoveRandomData();
    void AppendRandomData();
    void RemoveLastData();

protected:
    void OnStart() override;

private:
    std::array<Ref<DynamicList>, 6> Lists() const;
    float TextHeight(const std::string& text) const;

    Ref<Label> templateTextItemInstance;
};
