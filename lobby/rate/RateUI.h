// The rating pop-up: five stars (all lit when it opens), "SUBMIT" and
// "LATER", and a finger that shows for 2.4 s. Five stars open the store page,
// fewer a feedback mail; either answer, or "later", is recorded on the
// profile's rating record (RatePrompt::Rate) and closes the pop-up. The lobby
// opens it after a game when the record says it is due.
//   if (RatePrompt::IsDue()) RateUI::Create();
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/RoutineHandle.h"
#include "ui/framework/UIBase.h"

class RateUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* Title = "Content/Title";
        static constexpr const char* BtnSubmit = "Content/BtnSubmit";
        static constexpr const char* BtnSubmitText = "Content/BtnSubmit/Text";
        static constexpr const char* BtnLater = "Content/BtnLater";
        static constexpr const char* BtnLaterText = "Content/BtnLater/Text";
        static constexpr const char* GuideFinger = "Content/GuideFinger";
        // "Content/Stars/Star0" .. "Star4", each with the children "on" and "off".
        static std::string Star(int index);
    };
    static constexpr int kStars = 5;
    static constexpr float kFingerSeconds = 2.4f;
    // The name in the title: "Enjoy {0}".
    static constexpr const char* kTitleName = "Bright Muse";

    // The selected number of stars, 1 to 5.
    int star = kStars;
    engine::RoutineHandle fingerTask;

    static std::shared_ptr<RateUI> Create();
    void Init();
    void Refresh();
    // The star at `index` (0 to 4) and every one before it are lit.
    void SelectStar(int index);
    void OnClickSubmit();
    void OnClickLater();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "RateUI"; }

    bool Answered() const { return answered_; }

private:
    void Attach();
    // The one answer of this pop-up; later taps change nothing.
    void Answer(int score);

    bool answered_ = false;
};
