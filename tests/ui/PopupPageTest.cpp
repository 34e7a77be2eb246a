/*
 * Checks the popup container, a page that loads a content template into its Container node beneath
 * a title and an optional frame. Each test pushes it with a PopupData, mostly built by Content,
 * waits for loads and animations, and reads the content, the title and the input block. The
 * fixture gives the container a row and notes the events it sends in heard, in order of arrival,
 * so that sounds and closing can be checked as well.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Label.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "support/PageTest.h"
#include "ui/popup/UIPopupPage.h"

namespace {

using testing::ElementsAre;

constexpr int kPopup = 9200;

// The item's name serves twice, as the end of the template key and as the last field. A des left
// out means content without a text of its own.
PopupData Content(const std::string& item, const std::string& title, const std::string& des = "") {
    return {title, ResLoader::TemplateKey("UI/Popup/" + item), des, item};
}

/// The popup container under a row of the test's own, and the events that it sends.
class PopupPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        Pages().UIController.Register({kPopup, "UIPopupPage", ResLoader::TemplateKey("UI/UIPopupPage"),
                                       PopupType::MinToMax, LayerType::Panel, false, true});
        for (const char* event : {EventId_PlayAudio, EventId_TopBarReturn, EventId_ChangeBGMState}) {
            Bus().Register(event, &self, [this, event](const Payload& value) {
                // A string payload is noted as it is, a bool after the event's name, and for
                // anything else the name alone. The sound "popups" is thus just that word, while
                // turning the music off gives the name of EventId_ChangeBGMState followed by
                // "false".
                heard.push_back(value.Is<std::string>() ? value.As<std::string>()
                                : value.Is<bool>()      ? fmt::format("{} {}", event, value.As<bool>())
                                                        : event);
            });
        }
    }

    Ref<UIPopupPage> Popup() const { return Opened<UIPopupPage>(kPopup); }
    /// The content shown, by the name of its class.
    std::string Item() const {
        // Call this only once the popup has been opened. An empty container gives an empty string,
        // which the tests read as no content; loaded content carries "(Clone)" after its name.
        const Ref<Node> container = Popup()->node->Find("Container");
        return container->ChildCount() == 0 ? "" : container->Child(0)->name;
    }
    std::string Title() const { return Popup()->node->FindByName("TitleLabel")->Get<Label>()->text; }

    std::vector<std::string> heard;
};

TEST_F(PopupPageTest, ATipShowsItsTextAndItsButtonClosesThePopup) {
    Pages().PushView(kPopup, Content("PopupTips", "Notice", "Mind the gap"));
    // Short on purpose, to see the content before its button starts to grow.
    Wait(0.05);
    ASSERT_EQ(Item(), "PopupTips(Clone)");
    EXPECT_EQ(Title(), "NOTICE");
    EXPECT_TRUE(Popup()->node->FindByName("TitleLabel")->IsActiveInHierarchy()) << "in its frame";
    const Ref<Node> tip = Popup()->node->Find("Container")->Child(0);
    EXPECT_EQ(tip->Get<Label>("DesLabel")->text, "Mind the gap");
    EXPECT_THAT(heard, ElementsAre("popups"));
    // Its button grows in after a moment.
    const Ref<Node> button = tip->Find("BtnClosed");
    // The scale is still 0 at 0.05 and 0.1 seconds after the push and has reached 1 by 0.5, so the
    // button's delay lasts beyond 0.1 seconds.
    EXPECT_EQ(button->LocalScale().x, 0);
    Wait(0.05);
    EXPECT_EQ(button->LocalScale().x, 0);
    Wait(0.4);
    EXPECT_EQ(button->LocalScale().x, 1);
    // The title of an open is put in capitals, as NOTICE shows; one sent by this event appears
    // just as it was written.
    Bus().Publish(EventId_ChangePopupTitle, "Heads up");
    Frames();
    EXPECT_EQ(Title(), "Heads up");

    Do("tap UIPopupPage/Container/PopupTips(Clone)/BtnClosed");
    Frames();
    EXPECT_EQ(Item(), "");
    // The content is already gone while the popup itself swells past its full size on the way out.
    // Input stays blocked until that ends, so a second tap cannot reach the closing popup.
    EXPECT_GT(Popup()->node->LocalScale().x, 1);
    EXPECT_TRUE(EventSystem::IsBlocked());
    Wait(0.3);
    EXPECT_FALSE(Pages().IsShowView(kPopup));
    EXPECT_FALSE(EventSystem::IsBlocked());
    EXPECT_THAT(heard, ElementsAre("popups", "ButtonClick", EventId_TopBarReturn));
}

// The frame is decided once, by the first open.
TEST_F(PopupPageTest, AFirstOpenWithoutAFrameHidesItAndTheTitleForGood) {
    PopupData bare = Content("PopupTips", "Notice", "Bare");
    bare.needBg = false;
    Pages().PushView(kPopup, bare);
    Wait(0.5);
    ASSERT_EQ(Item(), "PopupTips(Clone)");
    EXPECT_FALSE(Popup()->node->Find("Image")->IsActive());
    EXPECT_FALSE(Popup()->node->FindByName("TitleLabel")->IsActive());
    Pages().PushView(kPopup, Content("PopupTips", "Notice", "Framed"));
    Wait(0.5);
    // This open leaves needBg at its default, with which the first test sees its title in the
    // frame. Here the frame stays hidden, because the earlier open settled it.
    EXPECT_FALSE(Popup()->node->Find("Image")->IsActive());
}

// At 0.1 seconds the old content is still in place and partly faded; by 0.6 the new one has
// replaced it. The alpha belongs to the Container that both share, so it has to return to 1 or the
// new content would stay faint.
TEST_F(PopupPageTest, AnotherOpenFadesTheContentOutBeforeTheNewOneComes) {
    Pages().PushView(kPopup, Content("PopupTips", "Notice", "First"));
    Wait(0.5);
    Pages().PushView(kPopup, Content("PopupSetting", "Settings"));
    Wait(0.1);
    const Ref<CanvasGroup> content = Popup()->node->Get<CanvasGroup>("Container");
    EXPECT_EQ(Item(), "PopupTips(Clone)");
    EXPECT_GT(content->alpha, 0);
    EXPECT_LT(content->alpha, 1);
    Wait(0.5);
    EXPECT_EQ(Item(), "PopupSetting(Clone)");
    EXPECT_EQ(Title(), "SETTINGS");
    EXPECT_EQ(content->alpha, 1);
    // The replacing open sounds again, but there is no return event, since the popup never closed
    // in between.
    EXPECT_THAT(heard, ElementsAre("popups", "popups"));
    EXPECT_FALSE(EventSystem::IsBlocked());
}

TEST_F(PopupPageTest, ATapBesideTheFrameClosesItOnlyWhenAllowed) {
    Pages().PushView(kPopup, Content("PopupTips", "Notice", "Tap outside"));
    Wait(0.5);
    Popup()->SetOnCloseBg(false);
    Do("click 30 30");
    // Long enough for a close to have run its course, so a popup still up here really did ignore
    // the tap.
    Wait(0.5);
    EXPECT_TRUE(Pages().IsShowView(kPopup));
    Popup()->SetOnCloseBg(true);
    Do("click 30 30");
    Wait(0.5);
    EXPECT_FALSE(Pages().IsShowView(kPopup));
}

// One switch drives both music and sound, and the choice goes into the save as well as the audio
// manager. The two checkmarks stand for on and off, so one must be hidden when the other shows.
TEST_F(PopupPageTest, TheMusicSwitchTurnsMusicAndSoundTogether) {
    Pages().PushView(kPopup, Content("PopupSetting", "Settings"));
    Wait(0.5);
    ASSERT_TRUE(AudioManager::instance().Music());
    const Ref<Node> music = Popup()->node->FindByName("Music");
    EXPECT_TRUE(music->Find("Checkmark")->IsActive());
    Tap("UIPopupPage/Container/PopupSetting(Clone)/Music");
    EXPECT_FALSE(AudioManager::instance().Music());
    EXPECT_FALSE(AudioManager::instance().Sound());
    EXPECT_FALSE(Saved<PlayerSaveData>().openMusic);
    EXPECT_FALSE(music->Find("Checkmark")->IsActive());
    EXPECT_TRUE(music->Find("Checkmark2")->IsActive());
    EXPECT_NEAR(music->Find("Checkmark2")->LocalPosition().x, -30, 0.01f);
    EXPECT_THAT(heard, testing::Contains(fmt::format("{} false", EventId_ChangeBGMState)));

    Tap("UIPopupPage/Container/PopupSetting(Clone)/Vibrate");
    EXPECT_FALSE(Saved<PlayerSaveData>().openVibrate);
    EXPECT_TRUE(Popup()->node->FindByName("Vibrate")->Find("Checkmark2")->IsActive());
}

TEST_F(PopupPageTest, AnOpenWithNothingToShowLeavesInputFree) {
    // A push without data still opens the popup, with an empty container. The input block must be
    // lifted although no content will ever arrive to end the wait.
    Pages().PushView(kPopup);
    Wait(0.3);
    EXPECT_TRUE(Pages().IsShowView(kPopup));
    EXPECT_EQ(Item(), "");
    EXPECT_FALSE(EventSystem::IsBlocked());

    // Here the data is present but its template is not. The failed load logs one error and must
    // free input too.
    Pages().PushView(kPopup, PopupData{"Lost", "Test/NoSuchItem.template", "", "PopupTips"});
    Wait(0.3);
    EXPECT_EQ(Item(), "");
    EXPECT_FALSE(EventSystem::IsBlocked());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Test/NoSuchItem.template")));
}

}  // namespace
