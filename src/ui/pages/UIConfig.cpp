/*
 * Holds the fixed table that ties a page's name to its id, template folder, opening tween and
 * layer. The registry reads it through Rows and builds its own records from it, whereas GetId
 * searches it whenever a page is addressed by name. The rows are constant, so what changes at run
 * time, such as a page's data, lives in the registry's records.
 */
#include "ui/pages/UIConfig.h"

#include <algorithm>

namespace UIConfig {
namespace {

using enum PopupType;
using enum LayerType;

// Ids must be unique, since the registry keeps the first row of an id and logs an error for the
// next. Their order is free, as no lookup relies on it. The name must equal the class name by
// which the page's component is made. The folder is empty or ends in a slash: row 2 gives
// "UI/Game/UIGamePage", row 1001 gives "UI/UISettingPage".
constexpr PageRow kRows[] = {
    {1, UIHomePage, "Home/", None, Sole},
    {2, UIGamePage, "Game/", None, Sole},
    {3, UIGamePausePage, "Game/", None, Panel},
    {4, UIGameWinPage, "Game/", MinToMax, Panel},
    {5, UIGameFailPage, "Game/", MinToMax, Panel},
    {6, UIGameRevivePage, "Game/", MinToMax, Panel},
    {7, UIGamePropPage, "Game/", MinToMax, Panel},
    {8, UIGameWinPage2, "Game/", MinToMax, Panel},
    {9, UIGameWinPage3, "Game/", MinToMax, Panel},
    {10, UIBuildHomePage, "BuildHome/", None, Panel},
    {11, UIDepositPage, "Home/", MinToMax, Panel},
    {1000, UIGMPage, "", None, Panel},
    {1001, UISettingPage, "", MinToMax, Panel},
    {1002, UITipsPage, "", None, Panel},
    {1003, UITipsPage2, "", None, Panel},
    {1004, UIReviewPage, "", MinToMax, Panel},
    {1005, UIEditProfilePage, "", MinToMax, Panel},
    {1006, UIIOSSettingPage, "", MinToMax, Panel},
    {1007, UIPrivacyPage, "", MinToMax, Panel},
    {1101, UICollectPage, "Collect/", MinToMax, Panel},
    {1102, UISkinPage, "Skin/", MinToMax, Panel},
    {1103, UIRankingPage, "Ranking/", MinToMax, Panel},
    {1104, UIHomeChangeAreaPage, "Home/", MinToMax, Panel},
    {1105, UIRewardPage, "", MinToMax, Panel},
    {1106, UIGuidePage, "Guide/", None, Panel},
    {1107, UILanguagePage, "", MinToMax, Panel},
    {1108, UIShopPage, "Shop/", None, Panel},
    {1109, UIRewardFlyPage, "", None, Panel},
    {1110, UIShopFullPage, "Shop/", BottomToTop, Panel},
    {1111, UINoAdPackPage, "Shop/", None, Panel},
    {1118, UIPassPage, "Pass/", MinToMax, Panel},
    {1119, UIPassTipsPage, "Pass/", MinToMax, Panel},
    {1202, UIPassShopPage2, "Pass/", MinToMax, Panel},
    {1112, UIRewardSkinPage, "", MinToMax, Panel},
    {2000, UIByteLeftBarPage, "", MinToMax, Panel},
    {2001, UINoAdPanel, "Shop/", MinToMax, Panel},
    {2002, UIScrewGuidePage, "", MinToMax, Panel},
    {2004, UIGameWinTurnTablePage, "Game/", MinToMax, Panel},
    {3000, UILoadingPage, "", None, Loading},
    {3001, UILoadingScenePage, "", None, Loading},
    {1121, UIRacePage, "Race/", None, Panel},
    {1122, UIRaceTipsPage, "Race/", MinToMax, Panel},
    {1123, UIRaceJoinPage, "Race/", MinToMax, Panel},
    {1124, UIStarterPackPage, "", MinToMax, Panel},
    {4011, UIGiftUnlimitSupplyPage, "GiftPack/", MinToMax, Panel},
    {5000, UIWeeklyTaskPage, "WeeklyTask/", MinToMax, Panel},
    {5001, UIWeeklyTaskTipsPage, "WeeklyTask/", MinToMax, Panel},
    {6000, UIPuzzlePage, "Puzzle/", MinToMax, Panel},
    {6001, UIPuzzleResultPanel, "Puzzle/", MinToMax, Panel},
    {6002, UIPuzzleTips, "Puzzle/", MinToMax, Panel},
    {6003, UIPuzzleRewardPanel, "Puzzle/", MinToMax, Panel},
    {6004, UIPuzzleSturyPage, "Puzzle/", MinToMax, Panel},
};

}  // namespace

std::span<const PageRow> Rows() { return kRows; }

int GetId(std::string_view uiName) {
    // Compares characters, not pointers, because `uiName` is a string_view. "UIGamePage" gives 2.
    // "UILevelPage" gives 0, an id that no row uses, so a push of it stops at GetUIData with a
    // logged error.
    const auto* row = std::ranges::find(kRows, uiName, &PageRow::name);
    return row == std::end(kRows) ? 0 : row->id;
}

}  // namespace UIConfig
