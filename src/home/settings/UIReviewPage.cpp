/*
 * Lets the player pick a star rating and asks the SDK for a store review only when it is high
 * enough. A lower rating just closes the page.
 */
#include "home/settings/UIReviewPage.h"

#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "platform/sdk/OrvaneSDK.h"

REGISTER_COMPONENT(UIReviewPage);

void UIReviewPage::InitEvent() {
    UIBase::InitEvent();
    closeBtn = Child<AButton>("Panel/CloseBtn");
    reviewBtn = Child<AButton>("Panel/Btn");
    closeBtn->SetClickCallback([this] { OnCloseBtnClick(); });
    reviewBtn->SetClickCallback([this] { OnReviewBtnClick(); });
    for (const Ref<AButton>& star : Child("Panel/Image")->GetAllInChildren<AButton>()) {
        const int index = static_cast<int>(starBtns.size());
        star->SetClickCallback([this, index] { OnStarBtnClick(index); });
        starBtns.push_back(star);
    }
}

void UIReviewPage::InitView() {
    Saved<PlayerSaveData>();
    OnStarBtnClick(kFirstStarIndex);
}

void UIReviewPage::OnStarBtnClick(int index) {
    // Lights every star up to the chosen one: index 2 lights the first three.
    for (int k = 0; k < std::ssize(starBtns); ++k) starBtns[k]->node->Find("Image (1)")->SetActive(k <= index);
    starIndex = index;
}

void UIReviewPage::OnReviewBtnClick() {
    // The index counts from 0, so one is added to compare it with a number of stars.
    if (starIndex + 1 >= kStoreStars) OrvaneSDK::instance().RequestReview();
    Close();
}
