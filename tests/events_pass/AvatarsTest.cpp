/*
 * Tests the avatars from their unlocking to their display: by level or by item, on the avatar
 * page, in the frame around the player's picture and in the reward popup, along with the player's
 * shown name. Most tests write a save, start the game and then call the controllers or push a page
 * directly. Results are read from the live save, from the stored JSON where saving at once
 * matters, and from the nodes that show.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "events_pass/profile/ProfileController.h"
#include "events_pass/skins/SkinController.h"
#include "events_pass/skins/SkinFrameItem.h"
#include "events_pass/skins/SkinScroller.h"
#include "events_pass/skins/SkinTypes.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "support/GameTest.h"

namespace {

using Avatars = GameTest;

/// The avatar cells in sight, by avatar id.
std::map<int, Ref<SkinItemChild>> CellsInSight() {
    std::map<int, Ref<SkinItemChild>> cells;
    for (const Ref<SkinItemChild>& cell :
         Pages().GetUI(UIConfig::UISkinPage)->node->GetAllInChildren<SkinItemChild>()) {
        cells[cell->Id()] = cell;
    }
    return cells;
}

// Returns a copy, so a list taken before a step can be compared with the live one after it.
std::vector<int> Unlocked() { return Saved<PlayerSaveData>().skinUnlockList; }

TEST_F(Avatars, ALevelAvatarUnlocksAtTheWinThatTakesTheLevelPastItsThreshold) {
    Start();
    int heard = 0;
    // The listener is registered on a node, which this variable holds until the test ends.
    const Ref<Node> ear = MakeOnCanvas("{}");
    Bus().Register(EventId_Skin_SetUnlock, ear, [&heard] { ++heard; });
    // Avatar 4 waits for a level above 12.
    Saved<PlayerSaveData>().level = 12;
    SkinController::instance().CheckUnlock();
    EXPECT_FALSE(SkinController::instance().IsUnlock(4));
    // The threshold itself is not enough: 12 leaves avatar 4 locked and 13 is the first level that
    // opens it.
    Saved<PlayerSaveData>().level = 13;
    SkinController::instance().CheckUnlock();
    EXPECT_TRUE(SkinController::instance().IsUnlock(4));
    EXPECT_FALSE(SkinController::instance().IsUnlock(5));
    EXPECT_FALSE(SkinController::instance().IsUnlock(16)) << "a granted avatar has no level";
    const std::vector<int> before = Unlocked();
    SkinController::instance().CheckUnlock();
    // Avatar 1 is owned from the start, so this call must neither add it nor send an event.
    SkinController::instance().SetUnlock(1);
    Frames(2);
    EXPECT_EQ(Unlocked(), before) << "an unlocked avatar is not added again";
    // Two events come from the check at level 12, for avatars 2 and 3, and one from the check at
    // 13. The repeated check and avatar 1 add none.
    EXPECT_EQ(heard, 3) << "avatars 2, 3 and 4, each once";
}

TEST_F(Avatars, TheAvatarItemUnlocksItsAvatar) {
    Start();
    // Gaining item 102 is enough to unlock avatar 16; it needs no separate use.
    ItemController::instance().AddItem(102, 1);
    EXPECT_TRUE(SkinController::instance().IsUnlock(16));
}

TEST_F(Avatars, ThePageListsTheUnlockedAvatarsFirstThreeToARow) {
    // Given out of order on purpose: the page sorts the unlocked ones by id as 1, 5, 9, 17 and
    // lets the locked ones follow from 2 on. Eighteen avatars make six rows, and the last reads
    // 15, 16, 18 because 17 has moved up.
    GiveRecord("PlayerSaveData", {{"skinUnlockList", {1, 9, 17, 5}}});
    Start();
    const std::vector<SkinItemData> rows = SkinRows();
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[0].Ids, (std::array{1, 5, 9}));
    EXPECT_EQ(rows[1].Ids, (std::array{17, 2, 3}));
    EXPECT_EQ(rows[2].Ids, (std::array{4, 6, 7}));
    EXPECT_EQ(rows[5].Ids, (std::array{15, 16, 18}));

    Pages().PushView(UIConfig::UISkinPage);
    Do("until UISkinPage");
    Wait(0.5);
    const auto cells = CellsInSight();
    ASSERT_TRUE(cells.contains(1) && cells.contains(2));
    EXPECT_EQ(cells.at(1)->icon->color, kWhite);
    EXPECT_EQ(cells.at(2)->icon->color, kBlack) << "a locked avatar shows as a silhouette";
    // The save names no worn avatar, so avatar 1 is worn by default and has the mark.
    EXPECT_TRUE(cells.at(1)->dressObj->IsActiveInHierarchy());
    EXPECT_FALSE(cells.at(5)->dressObj->IsActiveInHierarchy());
}

TEST_F(Avatars, ATapWearsAnUnlockedAvatarHintsAtALockedOneAndLeavesTheWornOne) {
    GiveRecord("PlayerSaveData", {{"skinUnlockList", {1, 5}}});
    Start();
    Pages().PushView(UIConfig::UISkinPage);
    Do("until UISkinPage");
    Wait(0.5);
    auto cells = CellsInSight();

    // The handler is called directly, so the test does not depend on where the cell lies on the
    // screen. Avatar 1 is already worn, so nothing may change and no tip may show.
    cells.at(1)->btn->OnClickFunction();
    Frames(2);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UITipsPage));
    EXPECT_EQ(SkinController::instance().CurrentSkinId(), 1);

    cells.at(2)->btn->OnClickFunction();
    Frames(2);
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UITipsPage));
    EXPECT_EQ(TextOf("UITipsPage"), "Win level 4 to unlock this avatar");
    EXPECT_EQ(SkinController::instance().CurrentSkinId(), 1);

    cells.at(5)->btn->OnClickFunction();
    Frames(3);
    EXPECT_EQ(SkinController::instance().CurrentSkinId(), 5);
    EXPECT_EQ(Json::parse(Prefs::GetString("PlayerSaveData0"))["currentSkinId"], 5) << "wearing saves at once";
    // These are the cells found before the tap, so the marks must move on the existing cells.
    EXPECT_TRUE(cells.at(5)->dressObj->IsActiveInHierarchy());
    EXPECT_FALSE(cells.at(1)->dressObj->IsActiveInHierarchy());
}

TEST_F(Avatars, AFrameShowsExactlyOneLookHeldToThoseItHas) {
    Start();
    // With isOwn false the frame shows what SetFrame asks for and not the player's own pass.
    const Ref<Node> made =
        MakeOnCanvas("{size: 100, children: {Frame: {use: avatar-frame, SkinFrameItem: {isOwn: false}}}}");
    const Ref<SkinFrameItem> frame = made->GetInChildren<SkinFrameItem>();
    // Looks run from 0 to 2, so 5 is held to 2 and -1 to 0. The last pair checks that a frame set
    // to the lowest look can go up again.
    for (const auto& [asked, shown] : std::vector<std::pair<int, int>>{{1, 1}, {5, 2}, {-1, 0}, {2, 2}}) {
        frame->SetFrame(asked);
        for (int look = 0; look < 3; ++look) {
            EXPECT_EQ(frame->bgTrans[look]->IsActiveInHierarchy(), look == shown) << "asked " << asked;
        }
    }
}

// The premium pass bought in a cycle that is not running leaves the player's frame plain.
TEST_F(Avatars, TheOwnFrameIsPlainWhileThePassIsNotRunning) {
    // Both purchases are on record but no running cycle is, so look 0 must show and look 2 must
    // not.
    GiveRecord("PassData", {{"IsBuyHeightPass", true}, {"IsBuyPass", true}});
    Start();
    const Ref<Node> made = MakeOnCanvas("{size: 100, children: {Frame: {use: avatar-frame}}}");
    const Ref<SkinFrameItem> frame = made->GetInChildren<SkinFrameItem>();
    Frames(1);
    EXPECT_TRUE(frame->bgTrans[0]->IsActiveInHierarchy());
    EXPECT_FALSE(frame->bgTrans[2]->IsActiveInHierarchy());
}

TEST_F(Avatars, TheShownNameIsTheNumberUntilThePlayerTypesOne) {
    GiveRecord("PlayerSaveData", {{"uid", "4821"}});
    Start();
    EXPECT_EQ(ProfileController::instance().UserId(), "UserID4821");
    // The typed name replaces the whole text, prefix included, and is saved at once under uname.
    ProfileController::instance().SetUserId("Mia");
    EXPECT_EQ(ProfileController::instance().UserId(), "Mia");
    EXPECT_EQ(Json::parse(Prefs::GetString("PlayerSaveData0"))["uname"], "Mia");
}

TEST_F(Avatars, TheRewardPopupShowsTheAvatarThenClosesByItselfOnce) {
    Start();
    int closed = 0;
    UIRewardSkinPageVo vo;
    vo.skinId = 17;
    vo.OnClosed = [&closed] { ++closed; };
    Pages().PushView(UIConfig::UIRewardSkinPage, vo);
    Do("until UIRewardSkinPage");
    // A short wait, to look at the picture while the popup is still up.
    Wait(0.3);
    const Ref<Image> icon = FindShown("UIRewardSkinPage/Panel/ItemFly/Icon")->Get<Image>();
    EXPECT_EQ(icon->sprite, Sprite::Find("Skin/avatar_ladybird"));
    Wait(1.5);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIRewardSkinPage));
    // Runs on after the popup has gone, so that a second call of OnClosed would be counted too.
    Wait(0.5);
    EXPECT_EQ(closed, 1);
}

}  // namespace
