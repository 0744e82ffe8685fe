// The revive pop-up's countdown, heart, video offer and giving up.
#include "play/end/RebornUI.h"

#include <algorithm>

#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "play/model/GameModel.h"
#include "services/analytics/StaticModule.h"
#include "services/sdk/SDKManager.h"
#include "ui/widgets/TextTimer.h"

namespace play {

std::shared_ptr<RebornUI> RebornUI::Create(std::function<void(const std::string&)> cb) {
    auto ui = std::make_shared<RebornUI>();
    // Set before Init, because Attach starts the countdown from it.
    ui->totalTime = 5;
    ui->Init(std::move(cb));
    return ui;
}

void RebornUI::Init(std::function<void(const std::string&)> cb) {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    callBack = std::move(cb);
    answered_ = false;
    CreateAndAttachRoot("RebornUI");
    if (Root() == nullptr) {
        engine::LogError("RebornUI: the template did not open");
        // Without the pop-up the level still has to end.
        Answer(std::string(GameModel::BACK_GAME_FAIL));
        return;
    }
    Attach();
    Refresh();
}

void RebornUI::Attach() {
    StaticModule::LogEvent("ig_timeout");
    std::weak_ptr<RebornUI> weak = std::static_pointer_cast<RebornUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    AddBtnListener(Paths::AdRebornBtn, [weak] {
        if (auto self = weak.lock()) self->OnClickVideo();
    });
    AddBtnListener(Paths::CloseBtn, [weak] {
        if (auto self = weak.lock()) self->GiveUp();
    });
    heart = FindAChild<engine::Image>(Paths::Heart);

    // The countdown lives on the root and ends with it.
    TextTimer* timer = Root()->AddComponent<TextTimer>();
    // The root owns the timer; the member is a handle, and its users test it for null in case the
    // timer has gone with the root.
    textTimer = timer;
    // The timer's own text stays hidden, as the heart shows the time.
    timer->setTextShow(false);
    // Running out of time takes the same way out as the close button, so both report a failed
    // level through Answer.
    timer->setCallback([weak] {
        if (auto self = weak.lock()) self->GiveUp();
    });
    timer->setUpdataCallback([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (engine::Image* image = self->heart.Get()) {
            // The share of time left becomes the fill: 2 seconds of 5 give 0.4. The clamp keeps
            // the fill between 0 and 1 if the timer reads more than totalTime.
            image->fillAmount = std::clamp(self->SecondsLeft() / static_cast<float>(self->totalTime), 0.0f, 1.0f);
        }
    });
    // Started last, when the callbacks and the heart are in place.
    timer->startTimingBySeconds(totalTime);
    startTiming = true;
}

float RebornUI::SecondsLeft() const {
    const TextTimer* timer = textTimer.Get();
    if (timer == nullptr) return 0;
    // The cast comes before the division, so fractions of a second survive and the heart empties
    // smoothly. A negative rest counts as 0.
    return static_cast<float>(std::max<std::int64_t>(timer->_delta, 0)) / TextTimer::kTicksPerSecond;
}

void RebornUI::Refresh() {
    SetText(Paths::TitleText, Localization::Get("resurrection", "RESURRECTION"));
    SetText(Paths::HintText, Localization::Get("timeisup", "Time is up!"));
    SetText(Paths::CloseText, Localization::Get("nothanks", "No, Thanks"));
    SetText(Paths::AdRebornText, Localization::Get("free", "Free"));
}

void RebornUI::OnClickVideo() {
    // videoPending_ stops a second request while one is under way; it is cleared when the video
    // reports back, so a failed try can be repeated.
    if (answered_ || videoPending_ || Root() == nullptr) return;
    videoPending_ = true;
    StaticModule::LogEvent("ig_time_continue");
    std::weak_ptr<RebornUI> weak = std::static_pointer_cast<RebornUI>(shared_from_this());
    // The video takes longer than the five seconds: the countdown holds while
    // it is fetched and shown, as a device holds the game behind a real one,
    // and goes on if no video was watched.
    if (TextTimer* timer = textTimer.Get()) timer->stopTiming();
    SDKManager::ShowRewardAndRetry(*this, "ig_lose_add_time", [weak](bool watched) {
        auto self = weak.lock();
        if (!self) return;
        self->videoPending_ = false;
        // The close button still works while the video is pending. If it was used, answered_ is
        // set and the countdown must not start again.
        if (!watched && !self->answered_) {
            if (TextTimer* timer = self->textTimer.Get()) timer->startTiming();
        }
        // A video that ends after the countdown gave up revives nothing.
        if (watched && !self->answered_) self->Answer(std::string(GameModel::BACK_GAME_ADDTIME));
    });
}

void RebornUI::GiveUp() { Answer(std::string(GameModel::BACK_GAME_FAIL)); }

// The one way out for the close button, the countdown and the video. The flag is set before
// anything else, so a second call made during Close or the callback returns at once.
void RebornUI::Answer(const std::string& code) {
    if (answered_) return;
    answered_ = true;
    if (TextTimer* timer = textTimer.Get()) timer->stopTiming();
    // Holds the object through Close, which may drop its last owner, because callBack is a member
    // and is still to be called.
    auto keep = shared_from_this();
    // Init also comes here when the template did not open, and then there is nothing to close.
    if (Root() != nullptr) Close();
    if (callBack) callBack(code);
}

void RebornUI::OnDestroyRoot() {
    // The language event outlives the pop-up, so its handler is taken out by id.
    Localization::OnChangeLanguage.Remove(languageHandler_);
    UIBase::OnDestroyRoot();
}

}  // namespace play
