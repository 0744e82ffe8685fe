// The pause pop-up's buttons, switches and texts.
#include "play/end/PauseUI.h"

#include "core/audio/AudioManager.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "play/model/GameModel.h"
#include "services/analytics/StaticModule.h"
#include "services/sdk/SDKManager.h"

namespace play {

std::shared_ptr<PauseUI> PauseUI::Create(std::function<void(const std::string&)> cb) {
    auto ui = std::make_shared<PauseUI>();
    ui->Init(std::move(cb));
    return ui;
}

// Needs an object already held by a shared_ptr, because Attach calls shared_from_this; Create sees
// to that.
void PauseUI::Init(std::function<void(const std::string&)> cb) {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    callBack = std::move(cb);
    answered_ = false;
    CreateAndAttachRoot("PauseUI");
    if (Root() == nullptr) {
        engine::LogError("PauseUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void PauseUI::Attach() {
    // The listeners hold a weak pointer, so they don't keep the pop-up alive, and a call that
    // comes after it is gone does nothing.
    std::weak_ptr<PauseUI> weak = std::static_pointer_cast<PauseUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    // The actions capture nothing, so they convert to plain function pointers; the wrapper locks
    // the pop-up and hands it in as ui.
    auto bind = [this, weak](const char* path, void (*action)(PauseUI&)) {
        AddBtnListener(path, [weak, action] {
            if (auto self = weak.lock()) action(*self);
        });
    };
    bind(Paths::ContinueBtn, [](PauseUI& ui) {
        StaticModule::LogEvent("ig_pause_continue");
        ui.Answer(std::string(GameModel::BACK_GAME_CONTIUE));
    });
    bind(Paths::HomeBtn, [](PauseUI& ui) {
        StaticModule::LogEvent("ig_pause_home");
        ui.Answer(std::string(GameModel::BACK_GAME_CLOSE));
    });
    bind(Paths::ReStarBtn, [](PauseUI& ui) {
        StaticModule::LogEvent("ig_pause_again");
        // The ad is requested before Answer, since Answer closes the pop-up and lets the game
        // screen act on the restart.
        SDKManager::ShowInterstitialAds("ig_pause_restart");
        ui.Answer(std::string(GameModel::BACK_GAME_RESTART));
    });
    bind(Paths::SoundSwitch, [](PauseUI& ui) {
        // With an argument the call stores the setting, without one it reads it. Refresh then
        // reads the stored value back.
        SaveModel::SoundSwith(!SaveModel::SoundSwith());
        ui.Refresh();
    });
    bind(Paths::MusicSwitch, [](PauseUI& ui) {
        const bool on = !SaveModel::MusicSwith();
        SaveModel::MusicSwith(on);
        // Storing the setting is not enough here: the audio manager, if there is one, is told as
        // well.
        if (auto* audio = AudioManager::Instance()) audio->SetMusicOn(on);
        ui.Refresh();
    });
}

void PauseUI::Answer(const std::string& code) {
    // Buttons tapped together in one frame: the first one answers.
    if (answered_) return;
    answered_ = true;
    // Close may release the last outside owner. This reference keeps the object, and with it the
    // callBack member, alive until the callback has returned.
    auto keep = shared_from_this();
    Close();
    if (callBack) callBack(code);
}

// Runs on opening, after a switch and on a language change. Each switch has two images, and
// exactly one of them is set active from the saved setting.
void PauseUI::Refresh() {
    const bool music = SaveModel::MusicSwith();
    const bool sound = SaveModel::SoundSwith();
    SetActive(Paths::MusicOn, music);
    SetActive(Paths::MusicOff, !music);
    SetActive(Paths::SoundOn, sound);
    SetActive(Paths::SoundOff, !sound);
    SetText(Paths::TitleText, Localization::Get("pause", "Pause"));
    SetText(Paths::SoundText, Localization::Get("settingspopup_sound_title", "Sound"));
    SetText(Paths::MusicText, Localization::Get("settingspopup_music_title", "Music"));
}

void PauseUI::OnDestroyRoot() {
    // Takes the handler out by the id that Add returned, so the language event doesn't gather a
    // dead entry for each pause.
    Localization::OnChangeLanguage.Remove(languageHandler_);
    UIBase::OnDestroyRoot();
}

}  // namespace play
