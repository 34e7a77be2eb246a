#pragma once

#include "shop/pager/HorScrollerRect.h"
#include "shop/sections/ShopPartItem.h"

/// One page of the pager: a pack's title, discount, rewards and buy button.
class HorItemView : public Component {
public:
    Ref<Node> rewardRoot;          ///< its first child is the look of a reward
    std::vector<std::string> bgs;  ///< sprites by page
    Ref<Image> bg;
    Ref<Label> discount, title, txtinfo;
    FIELDS(rewardRoot, bgs, bg, discount, title, txtinfo)

    void UpdateView(const Game_ShopCfg& cfg, int index);
};

/// A page dot, lit while its page is in view.
class HorPackToggle : public Component {
public:
    Ref<Node> highLight;
    FIELDS(highLight)

    void CheckIn() const { highLight->SetActive(true); }
    void CheckOut() const { highLight->SetActive(false); }
};

/// Packs on horizontal pages that turn by themselves and follow swipes; it hides once one of them is sold out.
class ShopPartItem_HorPack : public ShopPartItem {
public:
    Ref<HorScrollerRect> scrollView;
    Ref<Node> buttonRoot, Content, clonePre;
    float scrollInterval = 2;     ///< seconds between turns
    float scrollDuration = 0.5f;  ///< seconds of a glide
    FIELDS_AFTER(ShopPartItem, scrollView, buttonRoot, Content, clonePre, scrollInterval, scrollDuration)

    void SetData(const std::vector<int>& configIds, Ref<Node> parent) override;
    void UpdateLanguage() override { RefreshViews(); }
    /// Nothing to do: a scroll view hands the drags across its direction to the one around it by itself.
    void SetParentScrollRect(const Ref<ScrollRect>&) const {}
    void OnSelectionChanged(int index);
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    int currentIndex() const { return _curIndex; }
    int PackCount() const { return static_cast<int>(dataManager.items.size()); }

protected:
    void OnEnable() override;

private:
    void ShowPack(const Ref<Node>& view, int index) const;
    void RefreshViews();
    void Check(const Game_ShopCfg& row);
    void SetCurrent(int index);
    float PositionOf(int index) const;
    Task AutoScroll();
    Task Glide(float target);
    void StartAutoScroll();

    HorPackDataManager dataManager;
    std::vector<Ref<Node>> itemPool;
    Ref<HorPackToggle> currentItem;
    TaskHandle autoScroll;
    bool isManualScrolling = false, isScrollingToClosestItem = false, dropped = false;
    int _curIndex = 0;
};
