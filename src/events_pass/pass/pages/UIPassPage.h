#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Lists.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/PassItem.h"
#include "events_pass/pass/pages/PassPageTypes.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// The pass: the theme's header with the time left, the board of the level being filled, the way to the offer, and a
/// list of every level's free and premium rewards that ends with the bank. Opening it spends the won points on
/// levels, one animated step at a time; closing it lets the bank pay.
class UIPassPage : public UIBase, public IPassLevelUpView {
public:
    /// The heights of the list's rows.
    static constexpr float kHeadHeight = 114.5f, kBodyHeight = 284, kEndHeight = 375;

    void InitEvent() override;
    /// An open waits for the layout of the current theme, when it is not the one shown last.
    void Preload(Action cb) override;
    void InitView() override;
    void Close() override;

    void OnAnimPlay(bool isOnplay) override;
    Task PlayAddProgressAnim(PassProgress progress, int rate) override;
    Task PlayUpgrateAnim(int level, int maxLevel) override;
    Task ScrollDownOrUp() override;

    /// Buys the basic pass from the page itself; the themed layouts sell it through the offer instead.
    void BuyPass();

    /// The row object that shows a level, brought into sight first if it is not; none when the list lacks it.
    Ref<PassItem> ShowRowOfLevel(int level);
    const std::vector<PassScrollItemData>& Rows() const { return passDatas; }
    bool IsThemeLoaded() const { return loadThemeFinish; }
    /// The theme whose layout the page holds; 0 while it holds none.
    int ShownTheme() const { return shownTheme; }

protected:
    void OnLateUpdate() override;

private:
    void LoadTheme(int theme);
    void BindTheme();
    void DropTheme();
    void GenerateDatas();
    void RefreshShowByData();
    void UpdateFunc(int index, const Ref<Node>& rowObject);
    void FillHead(PassItem& item);
    void FillBank(PassItem& item);
    void FillLevel(PassItem& item, const PassScrollItemData& row);
    Task UpdateboardProgress(float targetValue, std::string text);
    void RefreshActiveAndUpgrade();
    void UpdateLevelText(const Payload& obj);
    /// The time left in the cycle, or during the pause until the next one.
    void OnPassTimeChane();
    void OpenPassShopUI();
    void OpenPassTips();
    Task PlayActivateLoop();
    Ref<PassItem> ItemOf(const Ref<Node>& row);
    int IndexOfLevel(int level) const;
    Checked<const Game_PassCfg> RowOfLevel(int level) const;

    Ref<Label> time_text, boardProgress_text, boardLevelText;
    Ref<AButton> closeBtn, Activate, Upgrade, tipsBtn;
    Ref<DynamicList> list;
    Ref<Node> srContent, effect_Passfish, animMask;
    Ref<Image> boardProgress;
    std::vector<PassScrollItemData> passDatas;
    std::map<const Node*, Ref<PassItem>> _passItemsCatch;
    /// Every label of the themed layout by its node's name, hidden ones included.
    std::map<std::string, Ref<Label>> textsCatch;
    bool loadThemeFinish = false;
    /// The theme of the layout held, and of the one on its way; 0 for none.
    int shownTheme = 0, loadingTheme = 0;
    TaskHandle activateLoop;
    /// A basic pass bought from the page itself is on its way.
    bool isBuiUnlock = false;
    Tween boardTween, maskTween;
};
