// Opening the consent form and its two answers.
#include "ui/views/ConsentUI.h"

#include "engine/base/Log.h"
#include "ui/ViewUtils.h"

// Shows a two-button consent form and sends one result through the request. A button leads to
// Answer, which closes the form and then calls onAnswered; a failed opening or a teardown without
// an answer calls onFailed. The answered_ flag is shared by these paths, so whichever comes first
// is the only one to report.
std::shared_ptr<ConsentUI> ConsentUI::Create(const platform::consent::ConsentFormRequest& request) {
    auto ui = std::make_shared<ConsentUI>();
    ui->Init(request);
    return ui;
}

void ConsentUI::Init(const platform::consent::ConsentFormRequest& request) {
    request_ = request;
    CurrentUIType().UIForms_Type = UIFormsType::Front;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::Simple;
    CreateAndAttachRoot("ConsentUI");
    if (Root() == nullptr) {
        engine::LogError("ConsentUI: the template did not open");
        answered_ = true;
        if (request_.onFailed) request_.onFailed("the consent form did not open");
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto answer = [weak](bool agreed) {
        if (auto self = std::static_pointer_cast<ConsentUI>(weak.lock())) self->Answer(agreed);
    };
    ViewUtils::AddButtonClick(Root(), Paths::AgreeBtn, [answer] { answer(true); });
    ViewUtils::AddButtonClick(Root(), Paths::RefuseBtn, [answer] { answer(false); });
}

void ConsentUI::Answer(bool agreed) {
    if (answered_) return;
    // Must precede Close: the teardown it leads to would otherwise find the form unanswered and
    // report a failure.
    answered_ = true;
    // Keeps the form alive if closing drops its last other owner.
    auto keep = shared_from_this();
    auto onAnswered = request_.onAnswered;
    Close();
    if (onAnswered) onAnswered(agreed);
}

void ConsentUI::OnDestroyRoot() {
    if (!answered_) {
        answered_ = true;
        if (request_.onFailed) request_.onFailed("the consent form was closed unanswered");
    }
    UIBase::OnDestroyRoot();
}
