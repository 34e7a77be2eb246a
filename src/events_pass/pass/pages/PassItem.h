#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "events_pass/pass/pages/PassPageTypes.h"
#include "events_pass/pass/pages/UIPassRewardItem.h"
#include "ui/controls/AButton.h"
#include "ui/pages/ASceneComponent.h"

/// A row of the pass page's list: a level with its marker, the bar that joins it to the next level, and its free and
/// premium rewards; or, at the end, the bank.
class PassItem : public ASceneComponent {
public:
    // A level's row.
    Ref<Node> Bg, Bg2;
    /// The bar below an ordinary level, and the one below the theme's last.
    Ref<Node> Progress_Z, Progress_X;
    Ref<Image> zProgress, xProgress;
    Ref<Node> Target, target_finish, little_target;
    Ref<Label> targetText;
    Ref<UIPassRewardItem> DRewardItem, HRewardBg;
    // The bank's row.
    Ref<Label> bank_coin_text, bank_progress_text, bankTips, Bank_TEXT, RewardCountText;
    Ref<Image> bank_progress;
    /// Buys the basic pass from the bank row; kept hidden, for the offer page sells the pass.
    Ref<AButton> bankBtn;
    Ref<Node> borkLock, BoardSceneObject, rewardLine;
    // The head row, which names the two tracks.
    Ref<Label> ticket1_text, ticket2_text;

    FIELDS(Bg, Bg2, Progress_Z, Progress_X, zProgress, xProgress, Target, target_finish, little_target, targetText,
           DRewardItem, HRewardBg, bank_coin_text, bank_progress_text, bankTips, Bank_TEXT, RewardCountText,
           bank_progress, bankBtn, borkLock, BoardSceneObject, rewardLine, ticket1_text, ticket2_text)

    /// The list row that the object shows.
    int Index = -1;

    const PassScrollItemData* Data() const { return data ? &*data : nullptr; }
    /// Fills both reward cells with a level's data.
    void SetData(const PassScrollItemData& rowData);
    void ClearData() { data.reset(); }
    void ShowUnlock();
    /// The padlock's opening for a bought pass row: the basic or the high pass.
    void ShowUnlockOfShopRow(int shopId);

protected:
    void InitEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<PassScrollItemData> data;
};
