// The consent SDK stand-in's form: what the game and its services do with the
// player's data, and two answers. The answer goes back through the request it
// was opened with; a form that goes away unanswered (the screens were
// cleared) reports that it could not be answered.
#pragma once

#include <memory>

#include "platform/consent/ConsentInformation.h"
#include "ui/framework/UIBase.h"

class ConsentUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* Title = "Content/TextTitle";
        static constexpr const char* Body = "Content/ContentBg/TextContent";
        static constexpr const char* AgreeBtn = "Content/BtnAgree";
        static constexpr const char* RefuseBtn = "Content/BtnRefuse";
    };

    static std::shared_ptr<ConsentUI> Create(const platform::consent::ConsentFormRequest& request);
    void Init(const platform::consent::ConsentFormRequest& request);
    void Answer(bool agreed);
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "ConsentUI"; }

private:
    platform::consent::ConsentFormRequest request_;
    bool answered_ = false;
};
