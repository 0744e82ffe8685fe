// Opening, the self-close delay and the close channel of the toast.
#include "ui/views/HintUI.h"

#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/util/CoroutineHelper.h"

// Shows a short text that closes itself after a delay or on a CLOSE message. The message is sent
// before the new toast is built and subscribed, so it reaches an earlier toast and not this one.
std::shared_ptr<HintUI> HintUI::Create(const std::string& content, float delay) {
    MessageCenter::SendMessage(MyMessageType::HINT_UI, MyMessage::CLOSE);
    auto ui = std::make_shared<HintUI>();
    ui->Init(content, delay);
    return ui;
}

void HintUI::Init(const std::string& text, float seconds) {
    CurrentUIType().UIForms_Type = UIFormsType::Front;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::Simple;
    CreateAndAttachRoot(Paths::Template);
    delay = seconds;
    content = text;
    // Comes last because Attach reads the text and delay stored above and uses the root.
    Attach();
}

void HintUI::Attach() {
    SetText(Paths::Content, content);
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The weak reference lets the toast be freed while still subscribed; a message arriving then
    // does nothing.
    listener_ = [weak](const KeyValuesUpdate& message) {
        if (message.Key() != MyMessage::CLOSE) return;
        if (auto self = weak.lock()) self->Close();
    };
    ReceiveMsg(MyMessageType::HINT_UI, listener_);
    // Owned by the root: a toast already gone never closes a later one.
    closeTask = CoroutineHelper::Instance()->WaitForSeconds(delay, Root(), [weak] {
        if (auto self = weak.lock()) self->Close();
    });
}

void HintUI::OnDestroyRoot() {
    RemoveMsgListener(MyMessageType::HINT_UI, listener_);
    // Cancels the delay when the toast goes early, for example through CLOSE.
    closeTask.Stop();
    UIBase::OnDestroyRoot();
}
