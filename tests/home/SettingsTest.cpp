/*
 * Works the settings by taps and compares what the pages show with the live save, the stored
 * record and the managers behind them. The fixture holds the shared steps: StartAtHome writes a
 * save and starts the game, OpenSettings then brings up the page, and small helpers read one
 * switch or one part of the name editor. Tests that change the language set a known one first, so
 * that the texts they expect do not depend on the machine. The last test needs no running game and
 * checks the name rules on plain strings.
 */
#include "engine/canvas/Button.h"
#include "engine/storage/Prefs.h"
#include "events_pass/profile/ProfileController.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "home/settings/PlayerName.h"
#include "platform/desktop/HostSheet.h"
#include "support/GameTest.h"

namespace {

// Both prefixes end in a slash and are plain C strings, so they are wrapped in std::string before
// a name is added; two C strings cannot be joined with +.
constexpr const char* kSettings = "UISettingPage/Panel/";
constexpr const char* kEdit = "UIEditProfilePage/Profile/";
constexpr int kPastTheFirstLevels = 6;

/// The settings reached as a player reaches them.
class PlayerSettings : public GameTest {
protected:
    /// A player past the first levels, whom the game greets with the home page.
    void StartAtHome(Json player = Json::object()) {
        // Set after the caller's members, so a level passed in `player` is overwritten.
        player["level"] = kPastTheFirstLevels;
        GiveRecord("PlayerSaveData", player);
        Start();
    }
    // Needs a started game that gets to the home page; on a save that opens elsewhere the first
    // wait would not be met.
    void OpenSettings() {
        Do("until UIHomePage");
        Tap("UIHomePage/Top/SettingBtn");
        Do("until UISettingPage");
        driver->Wait(0.4);
    }

    // Rows count from 1: Switch(2) gives "UISettingPage/Panel/Group/Item2/Btn".
    static std::string Switch(int item) { return fmt::format("{}Group/Item{}/Btn", kSettings, item); }
    // Child 0 is the look for on and child 1 the look for off. If both or neither are active the
    // test is marked as failed, but the answer still follows child 0.
    static bool ShowsOn(int item) {
        const Ref<Node> button = FindShown(Switch(item));
        EXPECT_NE(button->Child(0)->IsActive(), button->Child(1)->IsActive()) << "one look at a time";
        return button->Child(0)->IsActive();
    }
    // Gives the live flag behind a row, for rows 1 to 4 only, as the index is not checked. The
    // order must match the rows on the page and the keys in the switch test. The array is local,
    // but its pointers lead into the save, so the reference outlives the call.
    static bool& Flag(int item) {
        PlayerSaveData& player = Saved<PlayerSaveData>();
        bool* flags[] = {&player.openMusic, &player.openSound, &player.openVibrate, &player.openRorate};
        return *flags[item - 1];
    }
    // Parsed afresh on each call, so it tells what has been written so far; a change that is still
    // only in memory does not appear.
    static Json StoredPlayer() { return Json::parse(Prefs::GetString("PlayerSaveData0")); }

    // The tap puts the typing into the name field; later typing can go on without another tap. The
    // short wait lets the page filter the text and refresh its tip before a test reads them.
    void TypeName(const std::string& text) {
        Tap(std::string(kEdit) + "editName");
        Do("type " + text);
        driver->Wait(0.1);
    }
    static std::string FieldText() { return FindShown(std::string(kEdit) + "editName/Text")->Get<Label>()->text; }
    static std::string Tip() { return FindShown(std::string(kEdit) + "txt_tips")->Get<Label>()->text; }
    // The button stays visible while it is disabled, so its flag is read and not whether it shows.
    static bool CanConfirm() { return FindShown(std::string(kEdit) + "btn_confirm")->Get<Button>()->interactable; }
};

TEST_F(PlayerSettings, EachSwitchFlipsItsFlagAndLookAndIsSavedAtOnce) {
    const char* keys[] = {"openMusic", "openSound", "openVibrate", "openRorate"};
    StartAtHome();
    OpenSettings();
    for (int item = 1; item <= 4; ++item) {
        SCOPED_TRACE(keys[item - 1]);
        // The save given here names none of the flags, so this also checks that each one starts as
        // on.
        EXPECT_TRUE(ShowsOn(item));
        Tap(Switch(item));
        EXPECT_FALSE(Flag(item));
        EXPECT_FALSE(ShowsOn(item));
        // Read without any wait after the tap: a save put off to a later frame would fail here.
        EXPECT_EQ(StoredPlayer()[keys[item - 1]], false);
    }
    EXPECT_FALSE(AudioManager::instance().Music());
    EXPECT_FALSE(AudioManager::instance().Sound());
    // The source is asked too, because a cleared flag alone would not prove that the music
    // stopped.
    EXPECT_FALSE(AudioManager::instance().MusicPlayer().aSource->IsPlaying());

    // Only the first two are switched back. The third staying off shows that the switches do not
    // affect one another.
    Tap(Switch(1));
    Tap(Switch(2));
    EXPECT_TRUE(AudioManager::instance().Music());
    EXPECT_TRUE(AudioManager::instance().Sound());
    EXPECT_TRUE(ShowsOn(1));
    EXPECT_FALSE(ShowsOn(3));
}

TEST_F(PlayerSettings, TheMusicSwitchTellsTheGameWhetherMusicPlays) {
    StartAtHome();
    std::vector<bool> told;
    // Registered before the page opens, so an event sent merely by opening it would add an entry
    // and fail the comparison. Music starts as on, hence false after the first tap and true after
    // the second.
    Bus().Register(EventId_ChangeBGMState, &self, [&](const Payload& on) { told.push_back(on.As<bool>()); });
    OpenSettings();
    Tap(Switch(1));
    Tap(Switch(1));
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(PlayerSettings, SwitchesNameAndLanguageLastAcrossARestart) {
    // The first session makes the changes and ends by being killed; the second can know of them
    // only through what was stored.
    Session([&] {
        StartAtHome();
        // Starts from a language other than the one picked below, so that the final check depends
        // on the tap.
        LanguageManager::instance->SetLanguageId(LanguageManager::kEnglish);
        OpenSettings();
        Tap(Switch(2));
        Tap(Switch(4));
        Tap(std::string(kSettings) + "Profile/btn_edit");
        TypeName("Robin");
        Tap(std::string(kEdit) + "btn_confirm");
        Tap(std::string(kSettings) + "Language");
        Tap("UILanguagePage/Panel/Bg/Scroll View/Viewport/Content/ChsT");
        Tap("UILanguagePage/Panel/CloseBtn");
        Kill();
    });
    Session([&] {
        // Not StartAtHome, which would write a new record over the one this session has to find.
        Start();
        OpenSettings();
        EXPECT_EQ(LanguageManager::LanguageId(), LanguageManager::kTraditionalChinese);
        EXPECT_EQ(TextOf(std::string(kSettings) + "Title"), "設定");
        EXPECT_EQ(TextOf(std::string(kSettings) + "Profile/txt_uname"), "Robin");
        // Rows 1 and 3 were left alone; checking them as well catches flags that are stored under
        // each other's keys.
        EXPECT_TRUE(ShowsOn(1));
        EXPECT_FALSE(ShowsOn(2));
        EXPECT_TRUE(ShowsOn(3));
        EXPECT_FALSE(ShowsOn(4));
    });
}

TEST_F(PlayerSettings, APickedLanguageReachesOpenAndClosedPagesAndMarksItself) {
    StartAtHome();
    LanguageManager::instance->SetLanguageId(LanguageManager::kEnglish);
    OpenSettings();
    Tap(std::string(kSettings) + "Review");
    Tap("UIReviewPage/Panel/CloseBtn");  // a page that is closed while the language changes
    Tap(std::string(kSettings) + "Language");
    const std::string rows = "UILanguagePage/Panel/Bg/Scroll View/Viewport/Content/";
    // The child "On" is a row's mark. FindShown throws while it is hidden, so each pair of checks
    // says which row is marked and which is not.
    EXPECT_NO_THROW(FindShown(rows + "Eng/On"));
    EXPECT_THROW(FindShown(rows + "Chs/On"), std::exception);

    Tap(rows + "Chs");
    EXPECT_NO_THROW(FindShown(rows + "Chs/On")) << "marked at once, while the page stays open";
    EXPECT_THROW(FindShown(rows + "Eng/On"), std::exception);
    EXPECT_EQ(TextOf("UILanguagePage/Panel/Title"), "语言");
    // This page lies open beneath the language page and has to change without being opened again.
    EXPECT_EQ(TextOf(std::string(kSettings) + "Group/Item1/Text"), "音乐");
    Tap("UILanguagePage/Panel/CloseBtn");
    Tap(std::string(kSettings) + "Review");
    // The review page was opened once in English and then closed, so it must take up the new
    // language when it is shown again.
    EXPECT_EQ(TextOf("UIReviewPage/Panel/Btn"), "评分");
}

// On the second settings page both privacy buttons show the game's own policy in the player's language, and the
// licence opens the store's standard page; a policy set to a web address is opened as a web page.
TEST_F(PlayerSettings, TheSecondPageShowsOurPrivacyPolicyAndOpensTheStoresLicence) {
    const std::string page = "UIIOSSettingPage/Panel/";
    const std::string sheet = "HostSheet/Sheet/Panel/";
    StartAtHome();
    LanguageManager::instance->SetLanguageId(LanguageManager::kSimplifiedChinese);
    Do("until UIHomePage");
    Pages().PushView(UIConfig::UIIOSSettingPage);
    Do("until UIIOSSettingPage");
    driver->Wait(0.4);
    for (const char* link : {"Private", "Review"}) {
        SCOPED_TRACE(link);
        Tap(page + link);
        Do("until UIPrivacyPage");
        driver->Wait(0.4);
        EXPECT_EQ(TextOf("UIPrivacyPage/Panel/Title"), "隐私政策");
        // The page is compared with the language table and the table with a known phrase, so a
        // wrong entry in the table cannot pass unnoticed.
        EXPECT_EQ(TextOf("UIPrivacyPage/Panel/Body/Scroll View/Viewport/Content/Here/Text"), Localised(27730));
        EXPECT_THAT(Localised(27730), testing::HasSubstr("不会离开这台电脑"));
        Tap("UIPrivacyPage/Panel/OkBtn");
        // The page must be gone before the next round, or that round's wait for it would be met by
        // the page that is still closing.
        ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIPrivacyPage); }, 2));
    }
    // Has to come before the calls of `opened`, which do bring up the sheet.
    EXPECT_FALSE(HostSheet::Shown()) << "our own page needs no browser";

    // Reads the sheet's text before accepting, as accepting closes it; the next call then waits
    // for a sheet of its own.
    const auto opened = [&](const std::string& link) {
        Tap(page + link);
        Do("until HostSheet");
        driver->Wait(0.4);
        const std::string body = TextOf(sheet + "Middle/Body");
        Tap(sheet + "Buttons/Accept");
        return body;
    };
    EXPECT_THAT(opened("TipsBtn"),
                testing::HasSubstr("https://www.apple.com/legal/internet-services/itunes/dev/stdeula/"));
    // The same button that showed the game's own page above must now take the other way, which the
    // last check confirms.
    GlobalConfig::PrivacyPolicyUrl = "https://privacy.unfasten.test/";
    EXPECT_THAT(opened("Private"), testing::HasSubstr("https://privacy.unfasten.test/"));
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIPrivacyPage));
}

TEST_F(PlayerSettings, ANameKeepsItsAllowedCharactersAndIsCheckedAsTyped) {
    StartAtHome({{"uid", "4321"}});
    LanguageManager::instance->SetLanguageId(LanguageManager::kEnglish);
    OpenSettings();
    // Without a chosen name the page shows "UserID" followed by the uid, here 4321.
    EXPECT_EQ(TextOf(std::string(kSettings) + "Profile/txt_uname"), "UserID4321");
    Tap(std::string(kSettings) + "Profile/btn_edit");
    EXPECT_FALSE(CanConfirm()) << "an empty field cannot be confirmed from the start";

    TypeName("a");
    EXPECT_EQ(Tip(), "A name needs at least 3 characters.");
    EXPECT_FALSE(CanConfirm());
    LanguageManager::instance->SetLanguageId(LanguageManager::kSimplifiedChinese);
    // Checked straight after the change, with no typing in between, so the tip has to be refreshed
    // by the language change itself.
    EXPECT_EQ(Tip(), "名字至少需要3个字符。") << "the tip follows the language";
    LanguageManager::instance->SetLanguageId(LanguageManager::kEnglish);
    // Takes away the single "a", so the field is empty again and shows the tip for an empty name,
    // not the one for a short name.
    Do("erase 1");
    driver->Wait(0.1);
    EXPECT_EQ(Tip(), LanguageManager::GetLanguageTxt(8025));

    // Five characters are typed; the space and the exclamation mark are dropped, and the three
    // that remain just reach the minimum.
    Do("type ab c!");
    driver->Wait(0.1);
    EXPECT_EQ(FieldText(), "abc");
    EXPECT_EQ(Tip(), "");
    EXPECT_TRUE(CanConfirm());

    Tap(std::string(kEdit) + "btn_confirm");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIEditProfilePage));
    EXPECT_EQ(TextOf(std::string(kSettings) + "Profile/txt_uname"), "abc");
    EXPECT_EQ(StoredPlayer()["uname"], "abc");
}

TEST_F(PlayerSettings, ALongNameIsCutAtTenCharactersNotBytes) {
    StartAtHome();
    OpenSettings();
    Tap(std::string(kSettings) + "Profile/btn_edit");
    // Twelve characters of three bytes each in UTF-8, 36 bytes in all. Ten of them, 30 bytes,
    // stay; a cut at ten bytes would leave three characters and a broken fourth.
    TypeName("螺丝螺丝螺丝螺丝螺丝螺丝");
    EXPECT_EQ(FieldText(), "螺丝螺丝螺丝螺丝螺丝");
    Tap(std::string(kEdit) + "btn_confirm");
    EXPECT_EQ(ProfileController::instance().UserId(), "螺丝螺丝螺丝螺丝螺丝");
}

TEST(PlayerName, FilterKeepsLettersDigitsDashAndUnderscore) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Beyond plain punctuation the rows cover the tab, the wide space U+3000, the no-break space
    // U+00A0 and full-width Chinese marks, all of which are dropped. The last row shows that
    // accented letters and an emoji stay.
    for (const Case& c : std::initializer_list<Case>{
             {"ab c!", "abc"},
             {"Jo-Jo_99", "Jo-Jo_99"},
             {"a.b,c;d'e\"f(g)h[i]j{k}l`m~n@o#p$q%r^s&t*u+v=w|x\\y/z<>?:", "abcdefghijklmnopqrstuvwxyz"},
             {"\t小\u3000明\u00A0", "小明"},
             {"张·三！【李】“四”：？《五》。，…（六）￥", "张三李四五六"},
             {"Zoë😀", "Zoë😀"},
         }) {
        EXPECT_EQ(PlayerName::Filter(c.typed), c.kept) << c.typed;
    }
    // Two characters of three bytes and two of one byte make 8 bytes but count as 4. Cut uses the
    // same count, so 3 keeps both Chinese characters and the "a".
    EXPECT_EQ(PlayerName::Length("螺丝ab"), 4);
    EXPECT_EQ(PlayerName::Cut("螺丝ab", 3), "螺丝a");
}

}  // namespace
