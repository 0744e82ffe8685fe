// Opening, texts and the two answers of the yes/no pop-up.
#include "ui/views/ConfirmDialogUI.h"

#include "ui/ViewUtils.h"

std::shared_ptr<ConfirmDialogUI> ConfirmDialogUI::Create() {
    auto ui = std::make_shared<ConfirmDialogUI>();
    ui->Init();
    return ui;
}

void ConfirmDialogUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    CreateAndAttachRoot(Paths::Template);
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto answer = [weak](bool confirmed) {
        if (auto self = std::static_pointer_cast<ConfirmDialogUI>(weak.lock())) self->Answer(confirmed);
    };
    ViewUtils::AddButtonClick(Root(), Paths::BtnClose, [answer] { answer(false); });
    ViewUtils::AddButtonClick(Root(), Paths::BtnConfirm, [answer] { answer(true); });
}

ConfirmDialogUI& ConfirmDialogUI::SetTitle(const std::string& msg) {
    ViewUtils::SetText(Root(), Paths::TextTitle, msg);
    return *this;
}

ConfirmDialogUI& ConfirmDialogUI::SetContent(const std::string& msg) {
    ViewUtils::SetText(Root(), Paths::TextContent, msg);
    return *this;
}

ConfirmDialogUI& ConfirmDialogUI::SetCallBack(CallBack call) {
    callBack = std::move(call);
    return *this;
}

void ConfirmDialogUI::Answer(bool confirmed) {
    // One answer, however many taps land before the dialog is gone.
    if (answered_) return;
    answered_ = true;
    // Taken first: closing may drop the last owner of this dialog.
    auto keep = shared_from_this();
    CallBack call = callBack;
    Close();
    if (call) call(confirmed);
}
