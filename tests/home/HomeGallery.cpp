#include "engine/canvas/Canvas.h"
#include "events_pass/pass/PassController.h"
#include "support/Gallery.h"

namespace {

/// The first house with five of its seven steps built.
Json HalfBuiltHouse() {
    constexpr int kStepsBuilt = 5;
    return {{"_buildHomeDataProesses", {{{"Group", 1}, {"BuildId", kStepsBuilt}, {"isComplete", 0}}}}};
}

/// Makes a template, as a test does, under a node of the page.
using Maker = std::function<Ref<Node>(const std::string& yaml, const Ref<Node>& parent)>;

/// Every button of the home page, with a stand-in for the one still to come in the top bar.
std::vector<Ref<Node>> AddEveryButton(const Maker& make) {
    const Ref<Node> page = Pages().GetUI(UIConfig::UIHomePage)->node;
    std::vector<Ref<Node>> added;
    added.push_back(make("{use: sign-button, anchor: right, pos: [-176, -6], size: [100, 108]}", page->Find("Top")));
    for (const char* shown :
         {"LeftTop/HomePassBtn", "LeftTop/HomeWeeklyTaskBtn", "LeftTop/HomeRaceBtn", "LeftTop/PuzzleBtn",
          "LeftBottom/HomeCollectBtn", "LeftBottom/HomeSkinBtn", "LeftBottom/HomeLocalBtn", "RightTop/HomeTurntableBtn",
          "RightTop/HomePigBtn", "RightTop/StarterPackBtn", "RightTop/HomeUnlimitSuppleBtn", "RightBottom/HomeNoAdsBtn",
          "RightBottom/HomeShopBtn", "Bottm/HomeBuildBtn", "Bottm/HomeStartBtn", "Bottm/LevelProgress", "Top/Nuts",
          "Top/SettingBtn", "Top/Scroll View"}) {
        added.push_back(page->Find(shown));
    }
    return added;
}

/// At level 13, in front of the house.
class HomeLayout : public GameTest {
protected:
    void Open() {
        GiveRecord("PlayerSaveData", {{"level", 13}});
        GiveRecord("BuildHomeData", HalfBuiltHouse());
        Start();
        PassController::instance().ActivatePassEvent();
        ReachHomeWithNothingOverIt(3);
    }
};

TEST_F(HomeLayout, EveryButtonToComeHasItsOwnPlaceOnTheScreen) {
    Open();
    const std::vector<Ref<Node>> buttons =
        AddEveryButton([](const std::string& yaml, const Ref<Node>& parent) { return Make(yaml, parent); });
    Frames(2);
    const Rect screen{{0, 0}, {750, 1334}};
    for (size_t a = 0; a < buttons.size(); ++a) {
        const Rect rect = Canvas::ScreenRect(*buttons[a]);
        SCOPED_TRACE(buttons[a]->Path());
        EXPECT_EQ(rect.Intersection(screen), rect) << "on the screen";
        for (size_t b = a + 1; b < buttons.size(); ++b) {
            EXPECT_TRUE(rect.Intersection(Canvas::ScreenRect(*buttons[b])).IsEmpty()) << buttons[b]->Path();
        }
    }
}

TEST_P(Gallery, TheHomePage) {
    GiveRecord("PlayerSaveData", {{"level", 13}});
    GiveRecord("BuildHomeData", HalfBuiltHouse());
    Start();
    PassController::instance().ActivatePassEvent();
    ReachHomeWithNothingOverIt(3);
    Shoot("UIHomePage");
    AddEveryButton([](const std::string& yaml, const Ref<Node>& parent) { return Make(yaml, parent); });
    Wait(0.5);
    Shoot("UIHomePageWithEveryButton");
}

/// What a player past the houses meets as the loading screen lifts: the home, with its house already standing. At
/// level 8, with the unlocks announced, nothing opens over it.
TEST_P(Gallery, TheFirstScreenPastTheHouses) {
    GiveRecord("PlayerSaveData", {{"level", 8}, {"systemUnlockDic", {{"0", 1}, {"2", 1}, {"4", 1}}}});
    GiveRecord("BuildHomeData", HalfBuiltHouse());
    Start();
    Shoot("Launch-UIHomePage");
}

TEST_P(Gallery, TheFirstScreenPastTheHousesOnATallScreen) {
    GiveRecord("PlayerSaveData", {{"level", 8}, {"systemUnlockDic", {{"0", 1}, {"2", 1}, {"4", 1}}}});
    GiveRecord("BuildHomeData", HalfBuiltHouse());
    Start({"--size", "750x1624"});
    Shoot("Tall-Launch-UIHomePage");
}

}  // namespace
