// How to play: paths with no, one, two and three turns (three are not
// allowed), and what the shuffle, change-picture and hint props do.
//   IntroductionUI::Create();
#pragma once

#include <memory>
#include <string>

#include "ui/framework/UIBase.h"

class IntroductionUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* CloseBtn = "CloseBtn";
        static constexpr const char* Title = "Content/TitleBG/Text";
        static constexpr const char* PropTitle = "Content/PropTitleBg/Text";
        static constexpr const char* No = "Content/No/Text";
        static constexpr const char* An = "Content/An/Text";
        static constexpr const char* Two = "Content/Two/Text";
        static constexpr const char* Three = "Content/Three/Text";
        static constexpr const char* Shuffle = "Content/shuffle/Text";
        static constexpr const char* Exchange = "Content/exchange/Text";
        static constexpr const char* Hint = "Content/hint/Text";
    };

    static std::shared_ptr<IntroductionUI> Create();
    void Init();
    // Builds the pop-up the first time; later it only brings it back.
    void Redisplay() override;
    void Refresh();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "IntroductionUI"; }

private:
    void Attach();

    int languageHandler_ = 0;
    bool subscribed_ = false;
};
