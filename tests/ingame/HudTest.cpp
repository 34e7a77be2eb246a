/*
 * Checks what the game page shows around a running level: its counters, the intro card, the album
 * picture, the locked slots, the stories about special screws and the break prop's tips. Each test
 * begins with Play, which returns once the intro is over; some then load further levels into the
 * same running game. Many expected values come from the level's own totals or from positions on
 * the screen, so they follow the level's content.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/LevelGlobal.h"
#include "foundation/tables/ConfigData.h"
#include "ingame/InGameTest.h"
#include "ingame/hud/UIGamePage.h"
#include "ingame/tutorial/UIScrewGuidePage.h"

namespace {

using Hud = InGameTest;

TEST_F(Hud, TheCountersFollowThePullsAndTheBoxes) {
    Play(2);
    EXPECT_EQ(TextOf("UIGamePage/Top/Title/Text"), Localised(5001, 2));
    // Both totals are kept from before the first pull, as the base for the sums below. A box takes
    // three screws, hence 3 * boxes in the title.
    const int screws = LevelGlobal::MaxNailNum, boxes = LevelGlobal::MaxMatchObjNum;
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/Text"), Localised(16, screws));
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/Title/Text"), fmt::format("0/{}", 3 * boxes));

    // Pull the colour of the first box until it closes.
    const int colour = Do("level")["boxes"][0].get<int>();
    int pulled = 0;
    // The level is read again in each round, because a pull can free other screws and takes one
    // away.
    while (LevelGlobal::CurrentMatchObjNum == 0) {
        const Json level = Do("level");
        const auto screw = std::ranges::find_if(
            level["screws"], [&](const Json& each) { return each["colour"] == colour && each["free"] == true; });
        // Stops the test when no screw of that colour is free; going on would read through the end
        // iterator.
        ASSERT_NE(screw, level["screws"].end());
        Do(fmt::format("pull {}", (*screw)["id"].get<int>()));
        ++pulled;
    }
    driver->Wait(1);
    // Every pull takes one from the screws left, while the title has moved by the three screws of
    // the closed box.
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/Text"), Localised(16, screws - pulled));
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/Title/Text"), fmt::format("3/{}", 3 * boxes));

    // Moving on to another level, the title and the counters follow it.
    Do("level 5");
    driver->Wait(kIntroSeconds);
    EXPECT_EQ(TextOf("UIGamePage/Top/Title/Text"), Localised(5001, 5));
    // MaxNailNum is read anew here, since `screws` still holds the total of level 2.
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/Text"), Localised(16, LevelGlobal::MaxNailNum));
    EXPECT_EQ(TextOf("UIGamePage/GameLayerItem2/Title/Text"), fmt::format("0/{}", 3 * LevelGlobal::MaxMatchObjNum));
}

// Levels of one, two and three digits of screws: from the card's growth to its fading, the screw, drawn large and
// then flying off, never reaches the count beside it, and the count fits its box at full size.
TEST_F(Hud, TheIntroCardsCountStandsClearOfItsScrew) {
    Play(2);
    const Ref<Node> page = Pages().GetUI(UIConfig::UIGamePage)->node;
    // Looked up once and used for all three levels, as loading a level keeps the same page.
    const Ref<Node> stage = page->Find("Stage"), screw = page->Find("Stage/Move/ScrewSpot/LuoMuImage");
    const Ref<Label> count = page->Find("Stage/Move/Bg2/Target")->Get<Label>();
    const Ref<CanvasGroup> card = page->Find("Stage/Move/Bg2")->Get<CanvasGroup>();
    for (const auto& [level, digits] : std::vector<std::pair<int, size_t>>{{1, 1}, {12, 2}, {60, 3}}) {
        SCOPED_TRACE(level);
        Do(fmt::format("level {}", level));
        EXPECT_EQ(count->text, std::to_string(LevelGlobal::MaxNailNum));
        // Guards the choice of levels: if one of them came to have a count of another length, that
        // width would no longer be tested.
        EXPECT_EQ(count->text.size(), digits);
        EXPECT_LE(count->MeasureWidth(count->text), count->node->Size().x);
        int framesSeen = 0;
        // 240 steps of a sixtieth of a second make 4 s, enough to outlast the intro of a little
        // over 3 s.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            driver->Wait(1.0 / 60);
            const Rect head = Canvas::ScreenRect(*screw), box = Canvas::ScreenRect(*count->node);
            // Frames are skipped while the card cannot be seen: its stage is off, it is fully
            // transparent, or the count has not grown to any size.
            if (!stage->IsActiveInHierarchy() || card->alpha <= 0 || box.IsEmpty()) continue;
            ++framesSeen;
            // The two can only touch while their heights overlap. A head from 100 to 200 and a box
            // from 180 to 220 do, since 200 > 180 and 100 < 220; the head's right edge must then
            // lie left of the box. Above or below the count the screw may fly anywhere.
            const bool sideBySide = head.max.y > box.min.y && head.min.y < box.max.y;
            EXPECT_FALSE(sideBySide && head.max.x >= box.min.x)
                << "frame " << frame << ": the screw reaches " << head.max.x << ", the count starts at " << box.min.x;
        }
        // Without this the test would pass if every frame had been skipped.
        EXPECT_GT(framesSeen, 60) << "the card showed";
    }
}

TEST_F(Hud, AShowPutsTheAlbumPictureBackInThePageAfterAFlightCutShort) {
    Play(2);
    const Ref<UIGamePage> page = Pages().GetUI<UIGamePage>();
    const Ref<Node> root = page->node->Find("GameCollectItem/Root");
    const Ref<Canvas> canvas = root->Get<Canvas>();
    page->PlayGameCollectItem(Vec3(0), nullptr);
    driver->Wait(0.3);
    ASSERT_TRUE(canvas->overrideSorting) << "the picture flies above the page";
    // Ends the flight before it can finish, so the tween's own ending does not put the picture
    // back and the next show has to.
    Tweens::Kill(root);
    Pages().PushView(UIConfig::UIGamePage);
    driver->Wait(0.1);
    EXPECT_FALSE(canvas->overrideSorting);
}

TEST_F(Hud, TheLockedSlotsAreOfferedWhereTheyStand) {
    Play(2);
    // The slots count from 0 and the locks from 1, starting at the third slot: slot 2 belongs to
    // Lock1 and slot 3 to Lock2.
    for (const int slot : {2, 3}) {
        const Ref<Node> lock = FindShown(fmt::format("UIGamePage/Top/MatchLock/Lock{}", slot - 1));
        // The slot stands in the 3D level and the lock on the canvas, so the slot's position is
        // projected to the screen before the two are compared.
        const Vec2 box(Level().mainCamera->WorldToScreen(Level().matchObjPoints[slot]->Position()));
        EXPECT_LT(glm::distance(Canvas::ScreenRect(*lock).Center(), box), 40) << slot;
        EXPECT_GE(Canvas::ScreenRect(*lock).Size().y, 88) << "big enough to tap";
    }
}

TEST_F(Hud, TheSpecialScrewsAreExplainedOnTheirLevels) {
    Play(2);
    // Offline, the levels come from the table.
    ConfigData::game_global->GetById(2)->d1 = {2, 3, 1};
    // The list has to be changed before the level loads. With {2, 3, 1}, level 2 brings the frozen
    // screw's story and level 3 the switch screw's.
    Do("level 2");
    Do("until UIScrewGuidePage");
    EXPECT_TRUE(FindShown("UIScrewGuidePage/Panel/FrozenScrew")->IsActive());
    // Found through the panel, since FindShown would throw for the hidden story.
    EXPECT_FALSE(FindShown("UIScrewGuidePage/Panel")->Find("SwitchScrew")->IsActive());
    driver->Wait(1.2);
    Tap("UIScrewGuidePage/Panel/FrozenScrew/FrozenScrewBtn");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIScrewGuidePage));

    Do("level 3");
    Do("until UIScrewGuidePage");
    EXPECT_TRUE(FindShown("UIScrewGuidePage/Panel/SwitchScrew")->IsActive());
    // Kept for the check after the next opening, where the same node must be back at its start.
    const Ref<Node> screw = FindShown("UIScrewGuidePage/Panel/SwitchScrew/Board/Hole1/sdingzi2");
    driver->Wait(2);
    EXPECT_GT(screw->LocalPosition().y, 50) << "the story plays";
    Do("back");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIScrewGuidePage));

    Pages().PushView(UIConfig::UIScrewGuidePage, UIScrewGuidePageType::SwitchScrew);
    driver->Wait(0.1);
    EXPECT_EQ(screw->LocalPosition(), Vec3(0)) << "a new opening starts from rest";
    Pages().CloseView(UIConfig::UIScrewGuidePage);

    Do("level 1");
    // Waits past the intro, so that a page opening late would still be noticed.
    driver->Wait(kIntroSeconds + 0.5);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIScrewGuidePage)) << "a level listed third opens nothing";
}

TEST_F(Hud, ARestartWhileTheBreakPropWaitsFreesTheProps) {
    Play(2, {{"itemDic", {{"3", 1}}}});
    Tap("UIGamePage/Bottom/Break");
    ASSERT_TRUE(LevelGlobal::IsPropUseing);
    Tap("UIGamePage/Top/PauseBtn");
    // Restarts while the prop is still waiting for a plate, so neither a break nor a cancel has
    // cleared its state.
    Tap("UIGamePausePage/Panel/Btns/RestartBtn");
    driver->Wait(kIntroSeconds);
    EXPECT_FALSE(LevelGlobal::IsPropUseing);
    // Goes by way of the visible sibling, because the tips are expected to be hidden.
    EXPECT_FALSE(FindShown("UIGamePage/Bottom")->Find("../BottomPropTips")->IsActive());
    EXPECT_EQ(Count(ItemId::BreakItem), 1);
    Tap("UIGamePage/Bottom/Break");
    EXPECT_TRUE(Level().isBreakItem) << "the prop can be used again";
}

}  // namespace
