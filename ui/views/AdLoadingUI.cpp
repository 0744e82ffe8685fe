// Opening, the dot-and-spinner animation and the close channel of the ad-loading overlay.
#include "ui/views/AdLoadingUI.h"

#include <algorithm>
#include <cmath>

#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/localization/Localization.h"
#include "core/util/CoroutineHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
std::string Loading() { return Localization::Get("loading", "Loading"); }
}  // namespace

std::shared_ptr<AdLoadingUI> AdLoadingUI::Create() {
    // Sent before the new overlay exists: Init subscribes it to the same channel, so a CLOSE sent
    // afterwards would close the new overlay as well.
    MessageCenter::SendMessage(MyMessageType::ADLOADING_UI, MyMessage::CLOSE);
    auto ui = std::make_shared<AdLoadingUI>();
    ui->Init();
    return ui;
}

void AdLoadingUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::Front;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::Simple;
    CreateAndAttachRoot(Paths::Template);
    Attach();
}

void AdLoadingUI::Attach() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Holds a weak reference, so the subscription does not keep a closed overlay alive.
    listener_ = [weak](const KeyValuesUpdate& message) {
        if (message.Key() != MyMessage::CLOSE) return;
        if (auto self = weak.lock()) self->Close();
    };
    ReceiveMsg(MyMessageType::ADLOADING_UI, listener_);
    spinner = FindAChild<engine::Image>(Paths::Spinner);
    content = FindAChild<engine::Text>(Paths::Content);
    if (engine::Image* image = spinner.Get()) image->fillAmount = 0;
    SetContent(Loading());
    StartLoadingAnim();
}

void AdLoadingUI::SetContent(const std::string& text) {
    if (engine::Text* label = content.Get()) label->SetText(text);
}

// Draws one frame of the animation and schedules the next in 0.2 seconds. The count read here, 0,
// 1 or 2, gives one, two or three dots.
void AdLoadingUI::StartLoadingAnim() {
    const int d = dotCount++;
    if (d >= 0 && d <= 2) SetContent(Loading() + std::string(static_cast<std::size_t>(d + 1), '.'));
    if (engine::Image* image = spinner.Get()) {
        // The fill grows by a tenth per step. Once it reaches 1, fmod turns it into 0 and the next
        // value is 0.1; the clamp cuts a rounding excess above 1, which would otherwise carry into
        // the next round.
        image->fillAmount = std::clamp(std::fmod(image->fillAmount, 1.0f) + 0.1f, 0.0f, 1.0f);
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    animTask = CoroutineHelper::Instance()->WaitForSeconds(0.2f, Root(), [weak] {
        auto self = std::static_pointer_cast<AdLoadingUI>(weak.lock());
        if (!self) return;
        // After the three-dot frame the count is 3; resetting it lets the call below start again
        // at one dot, so a full round takes three steps, about 0.6 seconds.
        if (self->dotCount == 3) {
            self->dotCount = 0;
            self->SetContent(Loading());
        }
        self->StartLoadingAnim();
    });
}

void AdLoadingUI::OnDestroyRoot() {
    // The pending step and the subscription are both ended before the base class finishes the
    // teardown.
    if (animTask) animTask.Stop();
    RemoveMsgListener(MyMessageType::ADLOADING_UI, listener_);
    UIBase::OnDestroyRoot();
}
