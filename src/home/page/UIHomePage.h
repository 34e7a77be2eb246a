#pragma once

#include "engine/canvas/Label.h"
#include "engine/render/Sprite.h"
#include "events_pass/ranking/HomeRankingScroller.h"
#include "gameplay/progress/LevelEnums.h"
#include "home/buttons/HomeBtn.h"
#include "ui/pages/UIBase.h"

/// The screen between levels: the house behind it, the feature buttons along its edges, the level strip and the start
/// button. Each time it opens it redraws them and then gives each feature that is due its turn, one after another.
class UIHomePage : public UIBase {
public:
    /// Seconds between two redraws of the buttons.
    static constexpr float interval = 1;
    static constexpr const char* TAG = "UIHomePage.Procedure";

    /// The cells of the area ranking strip, first place first, taken anew at each open and each new ranking.
    std::vector<HomeRankingItemData> rankingItemDatas;
    /// The avatars that the ranking strip's cells draw, loaded when the page is first shown.
    static inline std::shared_ptr<SpriteAtlas> SkinAtlas;

    void InitEvent() override;
    void InitView() override;

    // The buttons.
    /// Finds every home button under the page, hidden ones included, in the order of the template.
    void InitHomeBtns();
    /// Shows each button exactly while its rule holds, and redraws the shown ones.
    void UpdateHomeBtns();
    /// The first button of class T (or of a subclass), in template order; nothing when the page has none.
    template <class T>
    Ref<T> GetHomeBtn() const {
        for (const Ref<HomeBtn>& each : homeBtnList) {
            if (const Ref<T> found = each.As<T>()) return found;
        }
        return nullptr;
    }

    /// Slides the six edge groups off the screen, and back. Each completes after 0.6 s.
    Task PlayTransitionOut();
    Task PlayTransitionIn();

    // The entry sequence, in its order.
    Task ProcedureAll(bool isFirstEnteringGame, LevelExitType levelExitType);
    Task PlayUnlockSystemAnim(bool isFirstEnteringGame, LevelExitType levelExitType);
    Task PlayWinAnim(bool isFirstEnteringGame, LevelExitType levelExitType);
    Task CheckBuildHomeUnLock();
    Task ProcedureShopPassTips(LevelExitType levelExitType);
    Task ProcedureHomeBtnPass(bool isFirstEnteringGame, LevelExitType levelExitType);
    Task ProcedureCheckPassBank();
    Task ProcedurePig();
    Task ProcedureRace();
    Task ProcedureWeeklyTask();
    Task ProcedureTurntable(LevelExitType levelExitType);
    Task ProcedureStarterPackShow();
    /// Brings the features that the sequence asks up to date, before it starts.
    void UpdateProcedureData();

    // Events.
    /// Scrolls the ranking strip to the area whose id the payload holds.
    void MoveToTargetArea(const Payload& obj);
    void HomeRankingUpdate(const Payload& /*obj*/) { UpdateLocalBtn(); }
    void HomeUpdateBtn(const Payload& /*obj*/) { UpdateHomeBtns(); }

    void OnSettingBtnClick();
    /// Hides the Local button while the ranking strip shows the player's own area; the next refresh shows it again.
    void UpdateLocalBtn();

    /// Hands the strip the ranking's rows, and moves it to the player's area, or to its start without one.
    void InitScroller();

    // Nothing in the game calls these.
    void OnStartBtnClick();
    /// True at level 10 and every fifth level after it.
    static bool ShouldShowStarterPopup(int currentLevel);
    void ExecuteEverySecond() { UpdateHomeBtns(); }

protected:
    void OnUpdate() override;

private:
    /// Opens a page and waits until it has been shown and closed again, or could not open.
    static Task ShowAndWait(const char* page, Payload data = {});
    /// Takes the ranking's current rows and shows them.
    void FeedRanking();
    /// The ranking strip and its avatars, once, from the first activation.
    void InitRanking();
    /// The build button of the decoration, found by its node's name.
    Ref<HomeBtn> BuildBtn() const;

    Ref<Label> titleText;
    Ref<Node> Top, LeftTop, RightTop, RightBottom, LeftBottom, Bottm;
    Ref<AButton> settingBtn;
    /// The ranking strip; a page without one shows no ranking.
    Ref<HomeRankingScroller> scroller;
    /// The Local button of the ranking, found by its node's name.
    Ref<HomeBtn> localBtn;
    std::vector<Ref<HomeBtn>> homeBtnList;
    /// Seconds gathered towards the next redraw of the buttons.
    float timer = 0;
    bool isFirstEnteringGame = true;
    /// True while the piggy bank's popup of the entry sequence is open.
    bool procedureEnter = false;
};
