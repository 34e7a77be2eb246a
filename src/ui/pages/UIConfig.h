#pragma once

#include <span>
#include <string_view>

#include "ui/pages/UIData.h"

/// The names of the pages. Each is also the name of its class and of its template.
namespace UIConfig {

#define PAGE_NAME(name) inline constexpr const char* name = #name

PAGE_NAME(UIHomePage);
PAGE_NAME(UIGamePage);
PAGE_NAME(UIGamePausePage);
PAGE_NAME(UIGameWinPage);
PAGE_NAME(UIGameFailPage);
PAGE_NAME(UIGameRevivePage);
PAGE_NAME(UIGamePropPage);
PAGE_NAME(UIGameWinPage2);
PAGE_NAME(UIGameWinPage3);
PAGE_NAME(UIBuildHomePage);
PAGE_NAME(UIDepositPage);
PAGE_NAME(UIGMPage);
PAGE_NAME(UISettingPage);
PAGE_NAME(UITipsPage);
PAGE_NAME(UITipsPage2);
PAGE_NAME(UIReviewPage);
PAGE_NAME(UIEditProfilePage);
PAGE_NAME(UIIOSSettingPage);
PAGE_NAME(UIPrivacyPage);
PAGE_NAME(UICollectPage);
PAGE_NAME(UISkinPage);
PAGE_NAME(UIRankingPage);
PAGE_NAME(UIHomeChangeAreaPage);
PAGE_NAME(UIRewardPage);
PAGE_NAME(UIGuidePage);
PAGE_NAME(UILanguagePage);
PAGE_NAME(UIShopPage);
PAGE_NAME(UIRewardFlyPage);
PAGE_NAME(UIShopFullPage);
PAGE_NAME(UINoAdPackPage);
PAGE_NAME(UIPassPage);
PAGE_NAME(UIPassTipsPage);
PAGE_NAME(UIPassShopPage2);
PAGE_NAME(UIRewardSkinPage);
PAGE_NAME(UIByteLeftBarPage);
PAGE_NAME(UINoAdPanel);
PAGE_NAME(UIScrewGuidePage);
PAGE_NAME(UIGameWinTurnTablePage);
PAGE_NAME(UILoadingPage);
PAGE_NAME(UILoadingScenePage);
PAGE_NAME(UIRacePage);
PAGE_NAME(UIRaceTipsPage);
PAGE_NAME(UIRaceJoinPage);
PAGE_NAME(UIStarterPackPage);
PAGE_NAME(UIGiftUnlimitSupplyPage);
PAGE_NAME(UIWeeklyTaskPage);
PAGE_NAME(UIWeeklyTaskTipsPage);
PAGE_NAME(UIPuzzlePage);
PAGE_NAME(UIPuzzleResultPanel);
PAGE_NAME(UIPuzzleTips);
PAGE_NAME(UIPuzzleRewardPanel);
PAGE_NAME(UIPuzzleSturyPage);

// These have no row in the registry, so they cannot be opened.
PAGE_NAME(UILevelPage);
PAGE_NAME(UILevelSelectPage);
PAGE_NAME(UITopBar);
PAGE_NAME(UIPopup);
PAGE_NAME(UIPlayGamePage);
PAGE_NAME(UICheatPage);
PAGE_NAME(UIPassShopPage);

#undef PAGE_NAME

struct PageRow {
    int id;
    const char* name;
    const char* folder;  ///< below "UI/"
    PopupType popupType;
    LayerType layerType;
};

std::span<const PageRow> Rows();
/// 0 for a name without a row.
int GetId(std::string_view uiName);

}  // namespace UIConfig
