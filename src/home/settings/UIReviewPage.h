#pragma once

#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// Asks for a rating of one to five stars. Only four or five stars go on to the store's own review.
class UIReviewPage : public UIBase {
public:
    /// Each open starts at four stars.
    static constexpr int kFirstStarIndex = 3;
    /// The fewest stars that go on to the store.
    static constexpr int kStoreStars = 4;

    void InitEvent() override;
    void InitView() override;
    /// Lights that star and those before it.
    void OnStarBtnClick(int index);
    void OnReviewBtnClick();
    void OnCloseBtnClick() { Close(); }

private:
    Ref<AButton> closeBtn, reviewBtn;
    std::vector<Ref<AButton>> starBtns;
    int starIndex = kFirstStarIndex;
};
