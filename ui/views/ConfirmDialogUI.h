// A yes/no pop-up: a title, a text, a confirm button and a close button. It
// closes before it answers, so a callback that opens another pop-up puts it
// above whatever was below this one.
//   ConfirmDialogUI::Create()->SetTitle(title).SetContent(text).SetCallBack([](bool yes) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/UIBase.h"

class ConfirmDialogUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* Template = "ConfirmDialogUI";
        static constexpr const char* BtnClose = "BtnClose";
        static constexpr const char* BtnConfirm = "BtnConfirm";
        static constexpr const char* TextTitle = "TextTitle";
        static constexpr const char* TextContent = "TextContent";
    };
    using CallBack = std::function<void(bool confirmed)>;

    CallBack callBack;

    static std::shared_ptr<ConfirmDialogUI> Create();
    void Init();
    ConfirmDialogUI& SetTitle(const std::string& msg);
    ConfirmDialogUI& SetContent(const std::string& msg);
    ConfirmDialogUI& SetCallBack(CallBack call);
    void test() {}
    std::string GetTypeName() const override { return "ConfirmDialogUI"; }

private:
    void Answer(bool confirmed);

    bool answered_ = false;
};
