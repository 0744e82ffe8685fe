// The pop-up after a lost level: a restart of the same level on a fresh
// board, and 120 gold for a rewarded video, taken once per pop-up. The game
// screen's gold counter is lifted above the pop-up while it is open so the
// coins land on a counter the player sees. It has no close button.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

namespace play {

class LoseUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* ReStartBtn = "ReStartBtn";
        static constexpr const char* ReStartText = "ReStartBtn/Text";
        static constexpr const char* AdBtn = "AdBtn";
        static constexpr const char* AdBtnText = "AdBtn/Text";
        static constexpr const char* TitleText = "TitleText";
        static constexpr const char* CheckPointText = "CheckPointText";
        static constexpr const char* TimeOutText = "TimeOutText";
        static constexpr const char* TopAreaGold = "TopArea/Gold";
        static constexpr const char* TopAreaGoldText = "TopArea/Gold/Text";
    };
    static constexpr float kCoinFlyDelay = 0.5f;

    int addGoldValue = 120;
    engine::NodeRef topAreaGold;
    engine::NodeRef topAreaGoldRoot;
    engine::RoutineHandle flyTask;

    static std::shared_ptr<LoseUI> Create();
    void Init();
    void Refresh();
    void OnClickRestart();
    void OnClickVideo();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "LoseUI"; }

    bool GoldTaken() const { return goldTaken_; }

private:
    void Attach();
    void LiftCounter();

    int languageHandler_ = 0;
    bool videoPending_ = false;
    bool goldTaken_ = false;
    bool restarted_ = false;
};

}  // namespace play
