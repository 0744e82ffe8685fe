// The pop-up that opens when the player is short of gold for something: it
// offers the common table's "adGold" coins for a rewarded video. The normal
// screen's gold counter is lifted above the pop-up and its mask while it is
// open. After a watched video the gold is added and stored at once with the
// reward pop-up, and the coins fly into the counter half a second after the
// reward pop-up closes. Whatever the video's outcome, this pop-up closes.
// The video is asked for once, however often the button is tapped.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

class GoldNotEnoughUI : public UIBase {
public:
    // The template's paths, and the counter's paths in the normal screen.
    struct Paths {
        static constexpr const char* CloseBtn = "CloseBtn";
        static constexpr const char* AdBtn = "AdBtn";
        static constexpr const char* AdBtnText = "AdBtn/Text";
        static constexpr const char* TitleText = "TitleText";
        static constexpr const char* HintText = "HintText";
        static constexpr const char* TopAreaGold = "TopArea/Gold";
        static constexpr const char* TopAreaGoldText = "TopArea/Gold/Text";
    };
    static constexpr float kCoinFlyDelay = 0.5f;

    int gold = 0;
    std::string pos;
    engine::NodeRef topAreaGold;
    engine::NodeRef topAreaGoldRoot;
    engine::RoutineHandle flyTask;

    static std::shared_ptr<GoldNotEnoughUI> Create(const std::string& pos);
    void Init(const std::string& placement);
    void Refresh();
    void OnClickAd();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "GoldNotEnoughUI"; }

    bool VideoAsked() const { return videoAsked_; }

private:
    void Attach();
    void LiftCounter();

    int languageHandler_ = 0;
    bool videoAsked_ = false;
};
