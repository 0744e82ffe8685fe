// The pop-up the pause button opens: resume, home or restart, and the sound
// and music switches. It answers the game screen with one result code and
// closes itself before it does, so the game screen is the top screen again
// when it acts; a second tap in the same frame answers nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/UIBase.h"

namespace play {

class PauseUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* ContinueBtn = "ContinueBtn";
        static constexpr const char* HomeBtn = "HomeBtn";
        static constexpr const char* ReStarBtn = "ReStarBtn";
        static constexpr const char* SoundSwitch = "Sound/SwitchBtn";
        static constexpr const char* MusicSwitch = "Music/SwitchBtn";
        static constexpr const char* SoundOn = "Sound/SwitchBtn/OnImage";
        static constexpr const char* SoundOff = "Sound/SwitchBtn/OffImage";
        static constexpr const char* MusicOn = "Music/SwitchBtn/OnImage";
        static constexpr const char* MusicOff = "Music/SwitchBtn/OffImage";
        static constexpr const char* TitleText = "TitleText";
        static constexpr const char* SoundText = "Sound/Text";
        static constexpr const char* MusicText = "Music/Text";
    };

    std::function<void(const std::string&)> callBack;

    static std::shared_ptr<PauseUI> Create(std::function<void(const std::string&)> cb);
    void Init(std::function<void(const std::string&)> cb);
    void Refresh();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "PauseUI"; }

private:
    void Attach();
    void Answer(const std::string& code);

    int languageHandler_ = 0;
    bool answered_ = false;
};

}  // namespace play
