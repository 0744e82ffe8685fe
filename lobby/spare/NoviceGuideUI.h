// An animated how-to-play screen that marks the tutorial as seen the moment it
// opens: each tap on one of its six step tiles moves the animation one state
// on, and its OK button starts the game. Nothing in the game opens it; the
// template "NoviceGuide" carries it.
//   NoviceGuideUI::Create();
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

namespace engine {
class Animator;
}

class NoviceGuideUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* Title = "Title";
        static constexpr const char* ErrTipLabel = "ErrTipLabel";
        static constexpr const char* TipLabel = "TipLabel";
        static constexpr const char* OKBtn = "OKBtn";
        static constexpr std::array<const char*, 6> StepItems = {
            "Step1/Item2", "Step1/Item3", "Step2/Item1", "Step2/Item4", "Step3/Item2", "Step3/Item3",
        };
        static constexpr std::array<const char*, 3> Steps = {"Step1", "Step2", "Step3"};
    };
    static constexpr const char* kStateParameter = "State";

    int state = 0;
    engine::Handle<engine::Animator> ani;

    static std::shared_ptr<NoviceGuideUI> Create();
    void Init() { Redisplay(); }
    // Builds the screen the first time; later it only brings it back.
    void Redisplay() override;
    void Refresh() {}
    void OnClickStep();
    std::string GetTypeName() const override { return "NoviceGuideUI"; }

private:
    void Attach();
    // The template's animation: two taps to a step, the step on show follows the state.
    void ShowStep();
};
