// Opening, the switches, the links and the texts of the settings pop-up.
#include "lobby/settings/SettingUI.h"

#include "core/audio/AudioManager.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Log.h"
#include "lobby/settings/FeedbackMail.h"
#include "lobby/settings/IntroductionUI.h"
#include "lobby/settings/LanguageUI.h"
#include "platform/app/AppInfo.h"
#include "platform/url/UrlOpener.h"
#include "services/analytics/StaticModule.h"
#include "services/common/SDKConst.h"
#include "services/sdk/SDKManager.h"

std::shared_ptr<SettingUI> SettingUI::Create() {
    // Init runs after make_shared because Attach needs shared_from_this, which a constructor
    // cannot use.
    auto ui = std::make_shared<SettingUI>();
    ui->Init();
    return ui;
}

void SettingUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    CreateAndAttachRoot("SettingUI");
    if (Root() == nullptr) {
        engine::LogError("SettingUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void SettingUI::Attach() {
    std::weak_ptr<SettingUI> weak = std::static_pointer_cast<SettingUI>(shared_from_this());
    // The language picker can be opened from here, so the texts must follow a change made while
    // this pop-up is open. The weak pointer keeps the static event from holding the pop-up alive.
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    subscribed_ = true;
    // The helper uses its own this pointer only while Attach runs; the stored listener keeps a
    // weak pointer and the member function, so a tap after the pop-up is gone does nothing.
    const auto bind = [this, weak](const char* path, void (SettingUI::*action)()) {
        AddBtnListener(path, [weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        });
    };
    bind(Paths::CloseBtn, &SettingUI::OnClickClose);
    bind(Paths::SoundSwitch, &SettingUI::OnClickSound);
    bind(Paths::MusicSwitch, &SettingUI::OnClickMusic);
    bind(Paths::VibrateSwitch, &SettingUI::OnClickVibrate);
    bind(Paths::PrivacyBtn, &SettingUI::OnClickPrivacy);
    bind(Paths::LanguageBtn, &SettingUI::OnClickLanguage);
    bind(Paths::MailBtn, &SettingUI::OnClickMail);
    bind(Paths::IntroBtn, &SettingUI::OnClickIntro);
}

// ---- switches ----

void SettingUI::RedrawSwitch(const std::string& path, bool on) {
    SetActive(path + "/OnImage", on);
    SetActive(path + "/OffImage", !on);
}

void SettingUI::RedrawSound() { RedrawSwitch(Paths::SoundSwitch, SaveModel::SoundSwith()); }

void SettingUI::RedrawMusic() { RedrawSwitch(Paths::MusicSwitch, SaveModel::MusicSwith()); }

void SettingUI::RedrawVibrate() {
    const bool on = SaveModel::VibrationSwitch();
    // The stored value is passed to the vibration manager here and not in the click handler, so
    // opening the pop-up and each language change also bring the manager into line with the
    // record.
    if (auto* vibration = VibrationManager::Instance()) vibration->SetIsOpen(on);
    RedrawSwitch(Paths::VibrateSwitch, on);
}

void SettingUI::RedrawNotify() { RedrawSwitch(Paths::NotifySwitch, SaveModel::NotifySwitch()); }

void SettingUI::OnClickSound() {
    SaveModel::SoundSwith(!SaveModel::SoundSwith());
    RedrawSound();
}

void SettingUI::OnClickMusic() {
    // Music needs a third step besides storing and redrawing: the audio manager is told the new
    // value too. With no manager the record and the switch still change.
    const bool on = !SaveModel::MusicSwith();
    SaveModel::MusicSwith(on);
    if (auto* audio = AudioManager::Instance()) audio->SetMusicOn(on);
    RedrawMusic();
}

void SettingUI::OnClickVibrate() {
    SaveModel::VibrationSwitch(!SaveModel::VibrationSwitch());
    RedrawVibrate();
}

void SettingUI::OnClickNotify() {
    SaveModel::NotifySwitch(!SaveModel::NotifySwitch());
    RedrawNotify();
}

// ---- links and pop-ups ----

void SettingUI::OnClickClose() {
    // The result of the ad request is not looked at, so Close follows whether or not an ad
    // appears.
    SDKManager::ShowInterstitialAds(kExitPlacement);
    Close();
}

void SettingUI::OnClickPrivacy() { platform::UrlOpener::Open(SDKConst::privacyPolicyPage()); }

void SettingUI::OnClickLanguage() { LanguageUI::Create(); }

void SettingUI::OnClickMail() {
    platform::UrlOpener::Open(FeedbackMailLink(SDKConst::supportEmail(), SDKConst::APP_NAME));
}

void SettingUI::OnClickIntro() {
    StaticModule::LogEvent("hm_icon_help");
    IntroductionUI::Create();
}

// ---- texts ----

std::string SettingUI::VersionLine() {
    // For product "Demo" and version "1.2" this gives "Demo ", a line break and "Ver:1.2"; the
    // text has no localisation key.
    return platform::AppInfo::ProductName() + " \nVer:" + platform::AppInfo::Version();
}

void SettingUI::Refresh() {
    // Refresh is public and is also called by the language handler, so it can arrive when there is
    // no root to write to.
    if (Root() == nullptr) return;
    RedrawMusic();
    RedrawVibrate();
    RedrawSound();
    struct Line {
        const char* path;
        const char* key;
        const char* fallback;
    };
    static constexpr Line kLines[] = {
        {Paths::TitleText, "settingspopup_title", "Settings"},
        {Paths::SoundText, "settingspopup_sound_title", "Sound"},
        {Paths::MusicText, "settingspopup_music_title", "Music"},
        {Paths::VibrateText, "settingspopup_vibrate_title", "Vibrate"},
        {Paths::PrivacyText, "settingspopup_pp_title", "Privacy Policy"},
        {Paths::LanguageText, "settingspopup_language_title", "Language"},
        {Paths::MailText, "settingspopup_feedback_title", "Feedback"},
        {Paths::IntroText, "howtoplay", "HOW TO PLAY"},
    };
    for (const Line& line : kLines) SetText(line.path, Localization::Get(line.key, line.fallback));
    SetText(Paths::VersionText, VersionLine());
}

void SettingUI::OnDestroyRoot() {
    // Removal depends on subscribed_, because the starting id 0 cannot show whether a handler was
    // ever added: Attach does not run when the template fails to open.
    if (subscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    subscribed_ = false;
    UIBase::OnDestroyRoot();
}
