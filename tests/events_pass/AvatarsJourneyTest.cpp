#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "events_pass/skins/SkinScroller.h"
#include "support/GameTest.h"

namespace {

/// The fox, avatar 3, unlocks with the win of level 8, which the bot always wins.
constexpr int kLevel = 8, kWonAvatar = 3;

// An avatar as a player meets it: won with a level, then worn from the avatar page and seen on the settings page.
class AvatarsJourney : public GameTest {
protected:
    void StartAtHome() {
        // The houses' tutorial and the puzzles' story are behind the player.
        GiveRecord("PlayerSaveData", {{"level", kLevel}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        GiveRecord("PuzzleData", {{"isFirst", false}});
        Start();
        Do("until UIHomePage");
        driver->Wait(2);
        CloseWhatOpensByItself();
    }
    /// Closes the invitations and offers that the home page opens by itself, as a player would.
    void CloseWhatOpensByItself() {
        DeclineTheRaceInvitation();
        CloseTheWeeklyTasksIfShown();
        CloseTheTurntableIfShown();
        for (const Ref<UIBase>& page : Pages().ShownPages()) {
            if (page->UiData->LayerType == LayerType::Panel) Pages().CloseView(page->UiData->ID);
        }
        driver->Wait(0.5);
    }
    static bool Shown(const std::string& page) { return Pages().IsShowView(page); }
    static Ref<SkinItemChild> Cell(int skinId) {
        for (const auto& cell : Pages().GetUI(UIConfig::UISkinPage)->node->GetAllInChildren<SkinItemChild>()) {
            if (cell->Id() == skinId) return cell;
        }
        return nullptr;
    }
};

TEST_F(AvatarsJourney, AnAvatarWonWithALevelIsWornFromItsPageAndShownInTheSettings) {
    StartAtHome();
    Tap("UIHomePage/LeftBottom/HomeSkinBtn/Tile");
    Do("until UISkinPage");
    driver->Wait(0.6);
    ASSERT_TRUE(Cell(kWonAvatar));
    EXPECT_EQ(Cell(kWonAvatar)->icon->color, kBlack) << "still locked before the win";
    Tap("UISkinPage/Panel/btn_con");
    driver->Wait(0.6);

    WinALevelAndGoHome();
    driver->Wait(1);
    CloseWhatOpensByItself();
    Tap("UIHomePage/LeftBottom/HomeSkinBtn/Tile");
    Do("until UISkinPage");
    driver->Wait(0.6);
    const Ref<SkinItemChild> won = Cell(kWonAvatar);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->icon->color, kWhite);
    Click(Canvas::ScreenRect(*won->node).Center());
    driver->Wait(0.3);
    EXPECT_TRUE(won->dressObj->IsActiveInHierarchy());
    EXPECT_EQ(Json::parse(Prefs::GetString("PlayerSaveData0"))["currentSkinId"], kWonAvatar);
    Tap("UISkinPage/Panel/CloseBtn");
    driver->Wait(0.6);

    Tap("UIHomePage/Top/SettingBtn");
    Do("until UISettingPage");
    driver->Wait(0.6);
    EXPECT_EQ(FindShown("UISettingPage/Panel/Profile/Image_head")->Get<Image>()->sprite,
              Sprite::Find("Skin/avatar_fox"));
}

}  // namespace
