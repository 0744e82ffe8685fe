// The settings through the real game: the switches and when each reaches the
// store, the privacy page and the feedback mail handed to the desktop, the
// version line from the build, how to play, and closing back to the lobby.
#include <regex>

#include "core/audio/AudioManager.h"
#include "core/vibration/VibrationManager.h"
#include "lobby/settings/IntroductionUI.h"
#include "lobby/settings/LanguageUI.h"
#include "lobby/settings/SettingUI.h"
#include "platform/app/AppInfo.h"
#include "platform/url/UrlOpener.h"
#include "tests/e2e/LobbyPopUpFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace lobby::test {
namespace {

using Paths = SettingUI::Paths;

class SettingsTest : public LobbyPopUpTest {
protected:
    // The opener installed by OpenSettings captures this fixture and is held statically, so it
    // must be removed before the fixture is destroyed.
    void TearDown() override {
        LobbyPopUpTest::TearDown();
        platform::UrlOpener::SetOpener({});
    }
    // Boots twice: the first run provides a record in which to store level 5, the second starts
    // from that record. The result is null when the pop-up did not open. A function returning a
    // value cannot use ASSERT, so each caller asserts the result before using it.
    std::shared_ptr<SettingUI> OpenSettings(const game::GameOptions* options = nullptr) {
        Boot(options);
        TestPlayer().level = 5;
        SaveModel::ForceStorageSave();
        Boot(options);
        // Records the address and reports success, so the tests start no browser or mail program.
        platform::UrlOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Tap("SetBtn");
        auto settings = Open<SettingUI>();
        EXPECT_TRUE(settings) << "the lobby's settings button opens the settings";
        return settings;
    }
    // Returns whether the "on" picture shows, and also fails when both pictures or neither are
    // visible, so callers need to check only one side.
    static bool On(const SettingUI& ui, const std::string& switchPath) {
        const bool on = ShownIn(ui, switchPath + "/OnImage");
        EXPECT_NE(on, ShownIn(ui, switchPath + "/OffImage")) << switchPath << " shows exactly one look";
        return on;
    }
    // Asks the audio source itself rather than the saved switch, so the tests see the effect of a
    // tap and not just its bookkeeping.
    static bool MusicMuted() { return AudioManager::Instance()->musicSource->Mute(); }

    // Addresses in the order they were handed over. OpenSettings does not empty the list, so a
    // test that opens the settings twice clears it in between.
    std::vector<std::string> opened;
};

TEST_F(SettingsTest, sound_and_music_are_stored_at_once_and_vibration_with_the_next_save) {
    auto settings = OpenSettings();
    ASSERT_TRUE(settings);
    // All three switches must start on, because the checks below count taps from there.
    EXPECT_TRUE(On(*settings, Paths::SoundSwitch));
    EXPECT_TRUE(On(*settings, Paths::MusicSwitch));
    EXPECT_TRUE(On(*settings, Paths::VibrateSwitch));
    EXPECT_FALSE(MusicMuted());

    TapIn(*settings, Paths::SoundSwitch);
    EXPECT_FALSE(On(*settings, Paths::SoundSwitch));
    // A switch is checked in three places: its picture, the save model in memory and the stored
    // record. Only the last shows when the save happened.
    EXPECT_FALSE(SaveModel::SoundSwith());
    EXPECT_EQ(StoredRecord()["soundSwitch"], false) << "stored at once";

    TapIn(*settings, Paths::MusicSwitch);
    EXPECT_FALSE(On(*settings, Paths::MusicSwitch));
    EXPECT_EQ(StoredRecord()["musicSwitch"], false);
    EXPECT_TRUE(MusicMuted());
    TapIn(*settings, Paths::MusicSwitch);
    EXPECT_TRUE(On(*settings, Paths::MusicSwitch));
    EXPECT_EQ(StoredRecord()["musicSwitch"], true) << "two taps leave the saved switch as before";
    EXPECT_FALSE(MusicMuted()) << "and the music plays again";

    TapIn(*settings, Paths::VibrateSwitch);
    EXPECT_FALSE(On(*settings, Paths::VibrateSwitch));
    EXPECT_FALSE(SaveModel::VibrationSwitch());
    // The tap reaches the picture, the save model and the vibration manager at once; only the
    // stored record lags behind.
    EXPECT_FALSE(VibrationManager::Instance()->IsOpen());
    EXPECT_EQ(StoredRecord()["vibrationSwitch"], true) << "not stored yet";
    // The second tap on sound turns it back on and saves. That save writes the record as it now
    // stands in memory, which carries the vibration change along with soundSwitch as true.
    TapIn(*settings, Paths::SoundSwitch);
    EXPECT_EQ(StoredRecord()["vibrationSwitch"], false) << "stored with the next save";
    EXPECT_EQ(StoredRecord()["soundSwitch"], true);

    // The switches as stored come back with the next run.
    Boot();
    // The pop-up held so far belongs to the run that has ended, so it is opened and fetched again
    // before any check.
    Tap("SetBtn");
    settings = Open<SettingUI>();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(On(*settings, Paths::SoundSwitch));
    EXPECT_FALSE(On(*settings, Paths::VibrateSwitch));
    EXPECT_FALSE(VibrationManager::Instance()->IsOpen());
}

TEST_F(SettingsTest, the_privacy_page_and_the_feedback_mail_go_to_the_desktop) {
    auto settings = OpenSettings();
    ASSERT_TRUE(settings);
    TapIn(*settings, Paths::PrivacyBtn);
    TapIn(*settings, Paths::MailBtn);
    // The order of the list is the order of the taps. The subject and body must arrive
    // percent-encoded, with blanks as %20 and the closing line break as %0A.
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://vorn-tessel.example/privacy",
                          "mailto:support@vorn-tessel.example?subject=Suggestion%20about%20Vorn%20Tessel%20Bright%20Muse"
                          "&body=Hello%20Vorn%20Tessel%20Bright%20Muse%20Team%2C%20%0A",
                      }));

    // The addresses are settings; one that is no web or mail address is not handed on.
    game::GameOptions options = Options();
    options.settings.push_back({"links.privacy_policy_url", "file:///etc/passwd"});
    options.settings.push_back({"links.support_email", "help@other.example"});
    // Drops the two addresses from the first half, so the count below covers only the taps that
    // follow.
    opened.clear();
    settings = OpenSettings(&options);
    ASSERT_TRUE(settings);
    TapIn(*settings, Paths::PrivacyBtn);
    TapIn(*settings, Paths::MailBtn);
    // Two taps but one address: the privacy tap handed nothing on, and the entry that remains must
    // be the mail. ASSERT is needed because the next line indexes the list.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:help@other.example?subject=")) << opened[0];
}

TEST_F(SettingsTest, texts_the_version_line_how_to_play_and_closing) {
    auto settings = OpenSettings();
    ASSERT_TRUE(settings);
    const std::pair<const char*, const char*> texts[] = {
        {Paths::TitleText, "Settings"},          {Paths::SoundText, "Sound"},
        {Paths::MusicText, "Music"},             {Paths::VibrateText, "Vibrate"},
        {Paths::PrivacyText, "Privacy Policy"},  {Paths::LanguageText, "Language"},
        {Paths::MailText, "Feedback"},           {Paths::IntroText, "HOW TO PLAY"},
    };
    for (const auto& [path, text] : texts) EXPECT_EQ(TextIn(*settings, path), text) << path;
    EXPECT_EQ(platform::AppInfo::ProductName(), "Vorn Tessel Bright Muse");
    // Checks only the form, three groups of digits, so raising the version does not break the
    // test. The pop-up's line is then compared with the same value from the build.
    EXPECT_TRUE(std::regex_match(platform::AppInfo::Version(), std::regex(R"(\d+\.\d+\.\d+)")))
        << platform::AppInfo::Version();
    EXPECT_EQ(TextIn(*settings, Paths::VersionText), "Vorn Tessel Bright Muse \nVer:" + platform::AppInfo::Version());
    EXPECT_FALSE(ShownIn(*settings, Paths::NotifySwitch)) << "no control shows the notification switch";

    // Declared before the tap whose event it has to see.
    EventWatch events;
    TapIn(*settings, Paths::IntroBtn, 0.5);
    EXPECT_TRUE(events.Has("LogEvent(hm_icon_help)"));
    auto intro = Open<IntroductionUI>();
    ASSERT_TRUE(intro);
    const std::pair<const char*, const char*> howTo[] = {
        {IntroductionUI::Paths::Title, "HOW TO PLAY"},
        {IntroductionUI::Paths::PropTitle, "Prop introduction"},
        {IntroductionUI::Paths::No, "No inflection point"},
        {IntroductionUI::Paths::An, "An inflection point"},
        {IntroductionUI::Paths::Two, "Two inflection points"},
        {IntroductionUI::Paths::Three, "Three inflection points"},
        {IntroductionUI::Paths::Shuffle, "Use shuffled items to rearrange tiles"},
        {IntroductionUI::Paths::Exchange, "Use image change props to change \nthe set of images in the level"},
        {IntroductionUI::Paths::Hint, "Use the hint props to find two \nmatching tiles"},
    };
    for (const auto& [path, text] : howTo) EXPECT_EQ(TextIn(*intro, path), text) << path;

    TapIn(*intro, IntroductionUI::Paths::CloseBtn, 0.5);
    EXPECT_FALSE(Open<IntroductionUI>());
    ASSERT_TRUE(Open<SettingUI>()) << "closing how to play goes back to the settings";
    // The settings pointer from the start of the test is used on, so this also relies on the
    // pop-up having stayed open underneath how to play.
    TapIn(*settings, Paths::LanguageBtn, 0.5);
    auto language = Open<LanguageUI>();
    ASSERT_TRUE(language);
    TapIn(*language, LanguageUI::Paths::CloseBtn, 0.5);
    EXPECT_FALSE(Open<LanguageUI>());
    TapIn(*settings, Paths::CloseBtn, 0.5);
    EXPECT_FALSE(Open<SettingUI>());
    // An empty stack shows that each pop-up took itself off when it closed; one left behind would
    // still lie over the lobby.
    EXPECT_TRUE(UIManager::_StaPopUpForms.empty()) << "back to the lobby with nothing over it";
    EXPECT_TRUE(Lobby());

    // The lobby's help operation opens the same pop-up.
    Lobby()->OnClickHelp();
    Run(0.5);
    EXPECT_TRUE(Open<IntroductionUI>());
}

}  // namespace
}  // namespace lobby::test
