#pragma once

#include <optional>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "events_pass/pass/pages/PassPageTypes.h"
#include "foundation/saves/PassData.h"
#include "ui/pages/ASceneComponent.h"

/// One reward of a pass level, on the free or the premium track: its icon and amount, and whether it is locked,
/// ready to claim or claimed. A tap on the icon opens a bubble that tells what the reward holds.
class UIPassRewardItem : public ASceneComponent {
public:
    /// The free track's cell; the premium track's otherwise.
    bool IsN = true;
    Ref<Image> RewardItem;
    Ref<Label> Number;
    /// Dims a claimed reward.
    Ref<Node> Mask;
    /// Holds "Lock", "Button" (the claim button) and "Tick".
    Ref<Node> State;
    /// The bubble, with "TextContent/text" and "ItemContent".
    Ref<Node> Tips;
    /// The padlock, whose "anim_Unlock" plays when a pass is bought.
    Ref<Node> Lock;
    Ref<Node> shine;
    Ref<Label> button_text;
    /// Copied into "ItemContent" for each item of a reward of several.
    Ref<Node> itemTemplate;

    FIELDS(IsN, RewardItem, Number, Mask, State, Tips, Lock, shine, button_text, itemTemplate)

    void SetData(const PassScrollItemData& data);
    void RefreshUIByData();
    void ShowTips();
    void CloseTips(bool isNow);
    void Reset();
    void ShowUnlock();
    /// The padlock's opening for a bought pass row: the basic or the high pass.
    void ShowUnlockOfShopRow(int shopId);
    /// Buys the basic pass from the cell itself; the cells lead to the offer instead.
    void BuyPass();
    bool IsTipsShowing() const { return isTipsShowing; }
    /// Closes the one bubble that is open, at once: it draws over the pages, so it goes before another page opens.
    static void CloseOpenTips();

    /// Whether this cell's reward can be claimed now.
    bool IsClaimable() const;

protected:
    void InitEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTipsClick();
    void ShowState(const char* child, bool masked);
    const PassProgress* Progress() const;
    const std::vector<int>& Items() const;
    const std::vector<int>& Amounts() const;
    bool IsTrackOpen() const;

    std::optional<PassScrollItemData> passScrollItemData;
    bool isTipsShowing = false;
    Tween tipsTween;
};
