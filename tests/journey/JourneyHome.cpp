// What the journey does at home: answers the pages that open by themselves, meets each feature at its level, and
// builds with the nuts.
#include "engine/canvas/Canvas.h"
#include "engine/core/Files.h"
#include "events_collect/supply/UnlimitSupplyController.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/skins/SkinController.h"
#include "events_pass/skins/SkinScroller.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "home/decoration/BuildHomeController.h"
#include "journey/Journey.h"

namespace {

/// For each page that comes by itself, the taps that a player makes on it, the first that lands being taken.
const std::map<std::string, std::vector<std::string>> kAnswers = {
    {"UIReviewPage", {"Panel/CloseBtn"}},
    {"UIRewardPage", {"Panel/Btn"}},
    {"UINoAdPanel", {"Panel/Return_Btn"}},
    {"UIRaceJoinPage", {"Panel/JoinBtn"}},
    {"UIRacePage", {"Top/CloseBtn"}},
    {"UIWeeklyTaskPage", {"Panel/CloseBtn"}},
    {"UIGameWinTurnTablePage", {"Panel/TurnTable/Btns1/DoubleGroup/FreeBtn", "Panel/CloseBtn"}},
    {"UIDepositPage", {"Panel/closeBtn"}},
    {"UIPassTipsPage", {"ContinueBtn"}},
    {"UIPassPage", {"Content/closeBtn"}},
    {"UIPuzzleSturyPage", {"ContinueBtn"}},
    {"UISkinPage", {"Panel/CloseBtn"}},
    {"UIShopFullPage", {"CloseBtn"}},
    {"UIGiftUnlimitSupplyPage", {"Panel/CloseBtn3"}},
    {"UIHomeChangeAreaPage", {"Panel/Scroll View/Viewport/Content/Item(Clone)#3"}},
};
/// The last names of the buttons that close a page, for the pages not in the list above.
const std::set<std::string> kClosers = {"CloseBtn", "closeBtn", "Return_Btn", "ReturnBtn", "BackBtn", "ContinueBtn"};

std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// A home button, the feature it belongs to, and the page its tap opens.
struct Feature {
    const char* button;
    std::optional<SystemUnlockType> unlock;
    const char* page;
    /// Shown from the start, locked: a tap before its level only says when it opens.
    bool locked = false;
    /// For a feature that comes and goes past its level, whether it is on now.
    bool (*on)() = nullptr;
};
bool PassIsOn() { return PassController::instance().GetCurrentPassState() == PassState::Activated; }
/// The race's button also hides from the end of its day, though a won race may wait there for its result.
bool RaceIsOn() {
    const RaceController& race = RaceController::instance();
    return race.IsShowUI() && TimerUtil::GetTimeStamp() < race.GetLastTimeStamp();
}
bool SupplyIsOn() { return UnlimitSupplyController::instance().IsShowUnlimitSupplyEnter(); }
const Feature kFeatures[] = {
    {"LeftTop/HomePassBtn", SystemUnlockType::Pass, "UIPassPage", false, PassIsOn},
    {"LeftTop/HomeWeeklyTaskBtn", SystemUnlockType::WeeklyTask, "UIWeeklyTaskPage"},
    {"LeftTop/PuzzleBtn", SystemUnlockType::Puzzle, "UIPuzzlePage", true},
    {"LeftTop/HomeRaceBtn", SystemUnlockType::Race, "UIRacePage", false, RaceIsOn},
    {"RightTop/HomeTurntableBtn", SystemUnlockType::Turntable, "UIGameWinTurnTablePage"},
    {"RightTop/HomePigBtn", SystemUnlockType::Pig, "UIDepositPage"},
    {"RightTop/HomeUnlimitSuppleBtn", SystemUnlockType::UnlimitSupply, "UIGiftUnlimitSupplyPage", false, SupplyIsOn},
    {"LeftBottom/HomeCollectBtn", std::nullopt, "UICollectPage"},
    {"LeftBottom/HomeSkinBtn", std::nullopt, "UISkinPage"},
    {"LeftBottom/HomeLocalBtn", std::nullopt, "UIHomeChangeAreaPage"},
    {"RightTop/StarterPackBtn", std::nullopt, "UIStarterPackPage"},
    {"RightBottom/HomeShopBtn", std::nullopt, "UIShopFullPage"},
    {"RightBottom/HomeNoAdsBtn", std::nullopt, "UINoAdPackPage"},
    {"Top/SettingBtn", std::nullopt, "UISettingPage"},
};
/// The first visit home, where the features that are there from the start are met.
constexpr int kFirstVisit = 5;

constexpr const char* kBuildPage = "UIBuildHomePage";
/// A hold on the build button pays a share at a time; a house of the last row takes the longest.
constexpr double kMostHoldSeconds = 120;

int Nuts() { return ItemController::instance().GetItemCount(ItemId::Nutsert); }

}  // namespace

bool Journey::Shows(const std::string& homeButton) {
    const Ref<Node> button = Pages().GetUI(UIConfig::UIHomePage)->node->Find(homeButton);
    return button && button->IsActiveInHierarchy();
}

bool Journey::AnswerTheTopPage() {
    const std::string page = TopPage();
    if (page == kBuildPage) {
        BuildWithTheNuts();
        return true;
    }
    std::vector<std::string> taps;
    if (const auto known = kAnswers.find(page); known != kAnswers.end()) {
        for (const std::string& path : known->second) taps.push_back(page + "/" + path);
    }
    if (page == UIConfig::UIGuidePage) taps.push_back(page + "/" + CopiedButton());
    const Json tree = Do("tree " + page);
    for (const Json& node : tree["nodes"]) {
        const std::string path = node["path"];
        if (node.contains("button") && kClosers.contains(LastName(path))) taps.push_back(page + "/" + path);
    }
    for (const std::string& path : taps) {
        if (driver->Execute("tap " + path)["ok"] == true) break;
    }
    // A page may still be moving, or busy, before its buttons take a tap; the next look tries again.
    return !taps.empty();
}

std::string Journey::CopiedButton() {
    if (!Pages().IsShowView(UIConfig::UIGuidePage)) return "";
    // The tutorial lays a copy of the button it points at over its mask; the player taps that.
    const Json tree = Do(fmt::format("tree {}", UIConfig::UIGuidePage));
    for (const Json& node : tree["nodes"]) {
        const std::string path = node["path"];
        if (node.contains("button") && path.starts_with("CopyBtn/") && LastName(path).ends_with("(Clone)")) return path;
    }
    return "";
}

std::filesystem::path Journey::Notebook() const { return Scratch() / "met"; }

void Journey::NoteEveryFeatureMet() {
    std::string met;
    for (const Feature& feature : kFeatures) met += std::string(feature.page) + "\n";
    WriteFile(Notebook(), met);
}

void Journey::MeetTheFeatures(int level) {
    const std::filesystem::path notebook = Notebook();
    std::string met = std::filesystem::exists(notebook) ? ReadFile(notebook) : "";
    for (const Feature& feature : kFeatures) {
        SCOPED_TRACE(feature.button);
        const int opensAt = feature.unlock ? GameManager::GetSystemUnlockLevel(*feature.unlock) : kFirstVisit;
        const bool shows = Shows(feature.button);
        // The race rests from its end until the next day, the supply at weekends; each is met when first on.
        const bool off = feature.on && !feature.on();
        if (level < opensAt && !feature.locked) EXPECT_FALSE(shows) << "shown before level " << opensAt;
        if (level < opensAt && feature.locked && level == kFirstVisit) {
            Tap(std::string("UIHomePage/") + feature.button);
            EXPECT_TRUE(Pages().IsShowView(UIConfig::UITipsPage)) << "a locked button says when it opens";
            EXPECT_FALSE(Pages().IsShowView(feature.page));
        }
        if (level >= opensAt && !off) EXPECT_TRUE(shows) << "not shown from level " << opensAt;
        if (level < std::max(opensAt, kFirstVisit) || off || met.find(feature.page) != std::string::npos) continue;
        met += std::string(feature.page) + "\n";
        WriteFile(notebook, met);
        Tap(std::string("UIHomePage/") + feature.button);
        Do(fmt::format("until {}", feature.page));
        driver->Wait(1);
        SettleAtHome();
    }
    if (level == kFirstVisit) MakeAProfile();
}

void Journey::MakeAProfile() {
    Tap("UIHomePage/Top/SettingBtn");
    Do("until UISettingPage");
    Tap("UISettingPage/Panel/Profile/btn_edit");
    Do("until UIEditProfilePage");
    Tap("UIEditProfilePage/Profile/editName");
    Do(std::string("type ") + kPlayerName);
    Tap("UIEditProfilePage/Profile/btn_confirm");
    SettleAtHome();
    Tap("UIHomePage/LeftBottom/HomeSkinBtn");
    Do("until UISkinPage");
    driver->Wait(0.6);
    const Ref<Node> page = Pages().GetUI(UIConfig::UISkinPage)->node;
    for (const Ref<SkinItemChild>& cell : page->GetAllInChildren<SkinItemChild>()) {
        if (cell->Id() == kWornAvatar) driver->Click(Canvas::ScreenRect(*cell->node).Center());
    }
    driver->Wait(0.5);
    EXPECT_EQ(SkinController::instance().CurrentSkinId(), kWornAvatar);
    SettleAtHome();
}

void Journey::BuildWithTheNuts() {
    BuildHomeController& houses = BuildHomeController::instance();
    if (houses.IsUpgradeAll() || Nuts() <= 0 || LevelController::instance().LevelId() <= kFirstVisit - 1) return;
    if (!Pages().IsShowView(kBuildPage)) {
        Tap("UIHomePage/Bottm/HomeBuildBtn");
        Do(fmt::format("until {}", kBuildPage));
        driver->Wait(1);
    }
    while (Pages().IsShowView(kBuildPage) && Nuts() > 0 && !houses.IsUpgradeAll()) {
        const Ref<Node> button = FindShown(std::string(kBuildPage) + "/BuildBtn/BuildBtn01");
        driver->Press(Canvas::ScreenRect(*button).Center());
        const auto finished = [] {
            const Ref<Node> panel = Pages().GetUI(kBuildPage)->node->FindByName("BuildHomeRewardPage");
            return (panel && panel->IsActiveInHierarchy()) || !Pages().IsShowView(kBuildPage);
        };
        ASSERT_TRUE(driver->WaitUntil(finished, kMostHoldSeconds)) << "a hold neither spent the nuts nor built a house";
        driver->Release();
        driver->DeliverInput();
        if (!Pages().IsShowView(kBuildPage)) break;
        // A house is finished: its panel, then its reward.
        driver->Wait(1);
        Tap(std::string(kBuildPage) + "/BuildHomeRewardPage/RMaskBtn");
        Do("until UIRewardPage");
        Tap("UIRewardPage/Panel/Btn");
        driver->Wait(1);
    }
    if (Pages().IsShowView(kBuildPage) && driver->WaitUntil([] { return !Pages().IsShowView(kBuildPage); }, 3)) return;
    if (Pages().IsShowView(kBuildPage)) Tap(std::string(kBuildPage) + "/BackBtn");
}

void Journey::UseAProp() {
    Tap("UIGamePage/Bottom/AddHole");
    if (driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIGamePropPage); }, 1)) {
        Tap("UIGamePropPage/Panel/Content/Ad/Btn");
    }
    driver->Wait(1.5);
}
