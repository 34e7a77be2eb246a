/*
 * Follows a text from the language table to the labels on screen, through the choice of a language
 * at the first start and each later switch. The manager settles the language at the end of its
 * first frame, from the stored id or else from the device's locale, so tests let a frame pass
 * before they read texts. Labels can be registered with a text id, with an action, or through a
 * LanguageText widget. The fixture swaps in a small table that the static lookups read.
 */
#include "foundation/language/LanguageManager.h"

#include "engine/storage/Prefs.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/language/LanguageText.h"
#include "foundation/tables/ConfigData.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The first two ids have rows in the table below, the third has none.
constexpr int kOk = 1, kTwoLines = 2, kMissing = 99;

/// The manager over a small language table of its own.
class LanguageTest : public EngineTest {
protected:
    LanguageTest() {
        // The three text columns are languages 0, 1 and 2 in this order, and [n] stands for a line
        // break.
        texts.Load(Json::parse(R"([
            {"id": 1, "chs": "好的", "chs_t": "好的嗎", "eng": "OK"},
            {"id": 2, "chs": "上[n]下", "chs_t": "上[n]下", "eng": "up[n]down[n]"}
        ])"));
        ConfigData::game_language = &texts;
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while the
    // table still exists.
    ~LanguageTest() override { ConfigData::game_language = nullptr; }

    /// Starts the manager as the first scene does, on a device set to `locale`.
    static Ref<LanguageManager> StartOn(const char* locale) {
        // LC_ALL overrides the other locale variables, and it must be set before the manager is
        // made and looks at the device.
        setenv("LC_ALL", locale, 1);
        return Node::Create("LanguageManager")->Add<LanguageManager>();
    }

    static Ref<Label> MakeLabel(const Ref<Node>& parent = nullptr) {
        return Node::Create("Label", parent)->Add<Label>();
    }

    Game_LanguageCfgReader texts;
};

struct FirstStart {
    const char* locale;
    int language;
};

void PrintTo(const FirstStart& start, std::ostream* out) { *out << start.locale; }

class FirstStartTest : public LanguageTest, public testing::WithParamInterface<FirstStart> {};

TEST_P(FirstStartTest, TakesTheDeviceLanguageAtTheEndOfTheFirstFrame) {
    const Ref<LanguageManager> manager = StartOn(GetParam().locale);
    const Ref<Label> registered = MakeLabel(), setOnce = MakeLabel();
    manager->RegisterLabelText(registered, kOk);
    // This copies the text of the moment, which is still empty. Unlike the registered label, it
    // has no link to the manager and stays empty when the language arrives.
    setOnce->SetText(LanguageManager::GetLanguageTxt(kOk));
    // Minus one means that no language has been chosen yet.
    EXPECT_EQ(LanguageManager::LanguageId(), -1);
    EXPECT_EQ(registered->text, "");

    Frames();
    EXPECT_EQ(LanguageManager::LanguageId(), GetParam().language);
    EXPECT_EQ(Prefs::GetInt("language_id", -1), GetParam().language);
    const std::array okInEach{"好的", "好的嗎", "OK"};
    EXPECT_EQ(registered->text, okInEach.at(GetParam().language));
    EXPECT_EQ(setOnce->text, "");
}

// Taiwan and Hong Kong get 1 and other Chinese locales 0. Anything else falls back to 2, English,
// as the French device shows.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStartTest,
                         testing::Values(FirstStart{"zh_TW.UTF-8", 1}, FirstStart{"zh_HK.UTF-8", 1},
                                         FirstStart{"zh_CN.UTF-8", 0}, FirstStart{"zh", 0},
                                         FirstStart{"en_GB.UTF-8", 2}, FirstStart{"fr_FR.UTF-8", 2}));

TEST_F(LanguageTest, AStoredLanguageWinsOverTheDevice) {
    Prefs::SetInt("language_id", 0);
    StartOn("en_GB.UTF-8");
    Frames();
    EXPECT_EQ(LanguageManager::LanguageId(), 0);
    EXPECT_EQ(LanguageManager::GetLanguageTxt(kOk), "好的");
}

TEST_F(LanguageTest, AStoredIdThatIsNoLanguageGivesWayToTheDevice) {
    Prefs::SetInt("language_id", 7);
    // The stored 7 is outside the languages 0 to 2, so the lookup gives an empty text until the
    // device's language replaces it.
    EXPECT_EQ(LanguageManager::GetLanguageTxt(kOk), "");
    StartOn("zh_TW.UTF-8");
    Frames();
    EXPECT_EQ(LanguageManager::LanguageId(), 1);
}

TEST_F(LanguageTest, TextsComeInTheCurrentLanguageWithTheirLineBreaks) {
    const Ref<LanguageManager> manager = StartOn("en_GB.UTF-8");
    Frames();
    // Each marker is replaced, the one at the very end included.
    EXPECT_EQ(LanguageManager::GetLanguageTxt(kTwoLines), "up\ndown\n");
    manager->SetLanguageId(1);
    EXPECT_EQ(LanguageManager::GetLanguageTxt(kOk), "好的嗎");
    EXPECT_EQ(LanguageManager::GetLanguageTxt(kTwoLines), "上\n下");

    // An unknown id gives an empty text and logs one error that names the id.
    EXPECT_EQ(LanguageManager::GetLanguageTxt(kMissing), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("不存在当前 id:99")));
}

TEST_F(LanguageTest, RegisteredLabelsFollowEachSwitchUntilTheyAreDestroyed) {
    const Ref<LanguageManager> manager = StartOn("en_GB.UTF-8");
    Frames();
    const Ref<Label> twice = MakeLabel(), byAction = MakeLabel(), doomed = MakeLabel();
    manager->RegisterLabelText(twice, kTwoLines);
    // A second id for the same label replaces the first, so the label shows OK and not the two
    // lines.
    manager->RegisterLabelText(twice, kOk);
    int actions = 0;
    // The action runs once on registration, which makes the count 1, and again at each switch.
    manager->RegisterLabelText(byAction, [&] { byAction->SetText(std::to_string(++actions)); });
    int doomedActions = 0;
    manager->RegisterLabelText(doomed, [&] { ++doomedActions; });
    EXPECT_EQ(twice->text, "OK");
    EXPECT_EQ(byAction->text, "1");

    doomed->node->Destroy();
    // Lets the destruction take effect before the switch. The doomed action then keeps its count
    // of 1 from the registration.
    Frames();
    manager->SetLanguageId(0);
    EXPECT_EQ(twice->text, "好的");
    EXPECT_EQ(byAction->text, "2");
    EXPECT_EQ(doomedActions, 1);
}

// The two ways of registering keep apart: an action added later does not drop the text id, and a text id added
// later does not drop the action, which runs after the text at every switch.
TEST_F(LanguageTest, ALabelRegisteredBothWaysGetsItsTextThenItsAction) {
    const Ref<LanguageManager> manager = StartOn("en_GB.UTF-8");
    Frames();
    const Ref<Label> label = MakeLabel();
    // It appends to what the label shows, so the order can be seen: run before the text, its mark
    // would be overwritten at the switch.
    manager->RegisterLabelText(label, [&] { label->SetText(label->text + "!"); });
    manager->RegisterLabelText(label, kOk);
    // Registering the id sets the text but does not run the earlier action, or the label would end
    // in a mark already.
    EXPECT_EQ(label->text, "OK");

    manager->SetLanguageId(0);
    EXPECT_EQ(label->text, "好的!");
}

TEST_F(LanguageTest, ALocalisedWidgetHiddenDuringASwitchCatchesUpWhenShown) {
    const Ref<LanguageManager> manager = StartOn("en_GB.UTF-8");
    const Ref<Node> page = Node::Create("Page");
    const Ref<Label> shown = MakeLabel(page), hidden = MakeLabel(page);
    const Ref<LanguageText> always = shown->node->Add<LanguageText>();
    // The second entry has no label and must be passed over without disturbing the first.
    always->languageInfos = {{{kOk}, shown}, {{kTwoLines}, nullptr}};
    const Ref<LanguageText> later = hidden->node->Add<LanguageText>();
    later->languageInfos = {{{kOk}, hidden}};
    // The language is settled at the end of the first frame, and the second lets the widgets show
    // it.
    Frames(2);
    EXPECT_EQ(shown->text, "OK");

    hidden->node->SetActive(false);
    manager->SetLanguageId(0);
    Frames();
    EXPECT_EQ(shown->text, "好的");
    EXPECT_EQ(hidden->text, "OK");
    hidden->node->SetActive(true);
    // No frame has passed since the node was shown, so the widget must catch up during the
    // activation itself, or the old language would be seen for a moment.
    EXPECT_EQ(hidden->text, "好的");
}

}  // namespace
