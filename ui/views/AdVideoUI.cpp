// Opening, the picture's motion, the countdown and the close of the stand-in video.
#include "ui/views/AdVideoUI.h"

#include <cmath>

#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Runs a timed video screen and reports its course through the callbacks of the request. Init
// opens the root and either reports failure or attaches the buttons, motion and countdown and then
// reports shown. StartTick reschedules itself until the time is used up, then Finish reveals the
// close button. Close and OnDestroyRoot both lead to ReportClosed, where closed_ lets the end be
// reported once.
std::shared_ptr<AdVideoUI> AdVideoUI::Create(const platform::AdVideoRequest& request) {
    auto ui = std::make_shared<AdVideoUI>();
    ui->Init(request);
    return ui;
}

// shared_from_this needs an owning shared_ptr, so the object has to be made as in Create before
// Init runs.
std::shared_ptr<AdVideoUI> AdVideoUI::Self() { return std::static_pointer_cast<AdVideoUI>(shared_from_this()); }

void AdVideoUI::Init(const platform::AdVideoRequest& request) {
    request_ = request;
    // A zero, negative, infinite or NaN length becomes one second, so the countdown always has a
    // finite positive start.
    left_ = std::isfinite(request.seconds) && request.seconds > 0 ? request.seconds : 1;
    CurrentUIType().UIForms_Type = UIFormsType::Front;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::Simple;
    CreateAndAttachRoot("AdVideoUI");
    if (Root() == nullptr) {
        engine::LogError("AdVideoUI: the template did not open");
        // Marks the end as already reported, so a later teardown does not add onClosed after
        // onFailed.
        closed_ = true;
        if (request_.onFailed) request_.onFailed("the video screen did not open");
        return;
    }
    Attach();
    if (request_.onShown) request_.onShown();
}

void AdVideoUI::Attach() {
    std::weak_ptr<AdVideoUI> weak = Self();
    SetText(Paths::Network, request_.network);
    SetActive(Paths::CloseBtn, false);
    AddBtnListener(Paths::CloseBtn, [weak] {
        if (auto self = weak.lock()) self->Close();
    });
    AddBtnListener(Paths::Video, [weak] {
        auto self = weak.lock();
        if (self && !self->closed_ && self->request_.onClicked) self->request_.onClicked();
    });
    if (engine::Node* rays = FindAChild(Paths::Rays)) {
        rays->Rect().localRotationZ = 0;
        engine::DOLocalRotateZ(*rays, -360, 6).SetEase(engine::Ease::Linear).SetLoops(-1);
    }
    if (engine::Node* coin = FindAChild(Paths::Coin)) {
        engine::DOScale(*coin, 1.12f, 0.5f).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
    }
    ShowLeft();
    StartTick();
}

// Rounds up: 4.2 seconds left shows 5, and 0 is not shown while time remains.
void AdVideoUI::ShowLeft() { SetText(Paths::CountdownText, std::to_string(static_cast<int>(std::ceil(left_)))); }

void AdVideoUI::StartTick() {
    // Whole seconds are shown: the first step takes the fraction, if any.
    const double whole = std::ceil(left_) - 1;
    // For 5.5 seconds whole is 5 and the step 0.5; from 5 on, each step is 1. The fallback to 1
    // covers values so large that subtracting 1 is lost in rounding.
    const double step = left_ - whole > 0 ? left_ - whole : 1;
    std::weak_ptr<AdVideoUI> weak = Self();
    countdownTask = CoroutineHelper::Instance()->WaitForSeconds(static_cast<float>(step), Root(), [weak, step] {
        auto self = weak.lock();
        if (!self || self->closed_) return;
        self->left_ = std::max(0.0, self->left_ - step);
        // The tolerance absorbs rounding left by the subtractions, which could otherwise cost an
        // extra tick.
        if (self->left_ <= 1e-6) {
            self->left_ = 0;
            self->Finish();
            return;
        }
        self->ShowLeft();
        self->StartTick();
    });
}

void AdVideoUI::Finish() {
    completed_ = true;
    SetActive(Paths::Countdown, false);
    SetActive(Paths::CloseBtn, true);
    if (request_.onCompleted) request_.onCompleted();
}

void AdVideoUI::Close() {
    // Keeps the object alive through the base close, since ReportClosed still reads its members
    // afterwards.
    auto keep = Self();
    UIBase::Close();
    ReportClosed();
}

void AdVideoUI::ReportClosed() {
    if (closed_) return;
    // Set before the callback, so a nested close or teardown cannot report twice.
    closed_ = true;
    countdownTask.Stop();
    if (request_.onClosed) request_.onClosed();
}

void AdVideoUI::OnDestroyRoot() {
    // Gone without the player's close (the screens were cleared): the network still hears the end.
    ReportClosed();
    UIBase::OnDestroyRoot();
}
