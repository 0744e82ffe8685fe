// The settings pop-up: switches for sound effects, music and vibration, the
// privacy page, the language picker, a feedback mail, how to play, and the
// game's name and version. Sound and music are stored at once; vibration
// reaches the store with the next save of the record.
//   SettingUI::Create();
#pragma once

#include <memory>
#include <string>

#include "ui/framework/UIBase.h"

class SettingUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* CloseBtn = "CloseBtn";
        static constexpr const char* SoundSwitch = "Sound/SwitchBtn";
        static constexpr const char* MusicSwitch = "Music/SwitchBtn";
        static constexpr const char* VibrateSwitch = "Vibrate/SwitchBtn";
        static constexpr const char* NotifySwitch = "Notify/SwitchBtn";
        static constexpr const char* PrivacyBtn = "PrivacyBtn";
        static constexpr const char* LanguageBtn = "LanguageBtn";
        static constexpr const char* MailBtn = "MailBtn";
        static constexpr const char* IntroBtn = "IntroBtn";
        static constexpr const char* TitleText = "TitleText";
        static constexpr const char* SoundText = "Sound/Text";
        static constexpr const char* MusicText = "Music/Text";
        static constexpr const char* VibrateText = "Vibrate/Text";
        static constexpr const char* PrivacyText = "PrivacyBtn/Text";
        static constexpr const char* LanguageText = "LanguageBtn/Text";
        static constexpr const char* MailText = "MailBtn/Text";
        static constexpr const char* IntroText = "IntroBtn/Text";
        static constexpr const char* VersionText = "VersionText";
    };
    static constexpr const char* kExitPlacement = "popup_settings_exit";

    static std::shared_ptr<SettingUI> Create();
    void Init();
    void Refresh();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "SettingUI"; }

    void OnClickClose();
    void OnClickSound();
    void OnClickMusic();
    void OnClickVibrate();
    void OnClickPrivacy();
    void OnClickLanguage();
    void OnClickMail();
    void OnClickIntro();
    // The record's notification switch has a handler and a look but no
    // control of the pop-up is bound to it.
    void OnClickNotify();

    // The version line: the product name, a line break, "Ver:" and the version.
    static std::string VersionLine();

private:
    void Attach();
    void RedrawSwitch(const std::string& path, bool on);
    void RedrawSound();
    void RedrawMusic();
    void RedrawVibrate();
    void RedrawNotify();

    int languageHandler_ = 0;
    bool subscribed_ = false;
};
