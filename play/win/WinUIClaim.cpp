// The win screen's gold: the stamp animation that leads to it, the swinging
// needle and its multiplier, the claim, and the double claim through a
// rewarded video with its counting-up animation.
#include "play/win/WinUI.h"

#include "core/audio/AudioManager.h"
#include "core/data/SaveModel.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/win/WinHooks.h"
#include "play/win/WinUIPaths.h"
#include "services/analytics/StaticModule.h"
#include "ui/ViewUtils.h"
#include "ui/effects/GoldFlyAnim.h"

namespace play {

// ---- the stamp ----

void WinUI::PlayStampAnimation() {
    // The tweens start together and are put in order by their delays. The stamp is unseen until
    // 0.5 s, grows from 1.4 to 1.75 until 0.7 s and lands at 1.0 by 1.1 s. The label swells from
    // 1.3 to 1.9 s and settles by 2.3 s, when OnStampDone runs. A changed duration means changing
    // the delays after it.
    std::weak_ptr<WinUI> weak = Self();
    engine::Node* stamp = FindAChild(WinUIPaths::Stamp);
    engine::Node* label = FindAChild(WinUIPaths::StampText);
    // Without its nodes the animation is skipped but the next step is not; otherwise neither the
    // claim nor the needle would ever come.
    if (stamp == nullptr || label == nullptr) {
        OnStampDone();
        return;
    }
    stamp->Rect().localScale = {kStampStartScale, kStampStartScale, kStampStartScale};
    if (auto* group = stamp->GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        engine::DOFade(*group, 1.0f, 0.2f).SetDelay(0.5f);
    }
    // The sound starts at 0.7 s, the moment the stamp begins to come down.
    engine::DOScale(*stamp, kStampWindUpScale, 0.2f).SetDelay(0.5f).OnComplete([] {
        AudioManager::Instance()->PlaySingle("Sound/yinzhang");
    });
    engine::DOScale(*stamp, 1.0f, 0.4f).SetDelay(0.7f);
    engine::DOScale(*label, 1.1f, 0.6f).SetDelay(1.3f);
    engine::DOScale(*label, 1.0f, 0.4f).SetDelay(1.9f).OnComplete([weak] {
        if (auto self = weak.lock()) self->OnStampDone();
    });
}

void WinUI::OnStampDone() {
    if (level < 2) {
        // The tutorial pays the base gold by itself and never shows the needle.
        OnClickClaim();
        return;
    }
    if (engine::Node* node = spinnerContent.Get()) {
        if (auto* group = node->GetComponent<engine::CanvasGroup>()) {
            // The fade ends 1.6 s from now, when the group may already be destroyed; the handle
            // then gives null.
            engine::Handle<engine::CanvasGroup> handle(group);
            engine::DOFade(*group, 1.0f, 0.6f).SetDelay(1.0f).OnComplete([handle] {
                if (auto* g = handle.Get()) g->blocksRaycasts = true;
            });
        }
    }
    // Starts at once, so the needle is already swinging while the content fades in.
    StartNeedle();
}

// ---- the needle ----

int WinUI::MultiplierAt(float angle) {
    // Each lower bound belongs to its band: 30 gives 2, 29.9 and 10 give 5, 9.9 and -30 give 3,
    // and anything lower gives 2. The tests rely on running from the highest bound down.
    if (angle >= kNeedleLimit) return 0;
    if (angle >= 30) return 2;
    if (angle >= 10) return 5;
    if (angle >= -30) return 3;
    return 2;
}

// The angle is clamped at the limit and the overshoot is dropped. At 100 degrees per second a
// frame of 0.05 s moves 5 degrees: 88 becomes 90 and turns, and the next such frame gives 85.
void WinUI::StepNeedle(float& angle, bool& up, float seconds, float speed) {
    const float step = speed * seconds;
    if (up) {
        angle += step;
        if (angle >= kNeedleLimit) {
            angle = kNeedleLimit;
            up = false;
        }
    } else {
        angle -= step;
        if (angle <= -kNeedleLimit) {
            angle = -kNeedleLimit;
            up = true;
        }
    }
}

void WinUI::StartNeedle() {
    if (IsStopSpinner || Root() == nullptr) return;
    std::weak_ptr<WinUI> weak = Self();
    // Schedules a single frame; NeedleFrame asks for the next one, so at most one is waiting and
    // stopping spinnerTask ends the swing.
    spinnerTask = CoroutineHelper::Instance()->WaitForEndOfFrame(Root(), [weak] {
        if (auto self = weak.lock()) self->NeedleFrame();
    });
}

void WinUI::NeedleFrame() {
    if (IsStopSpinner || Root() == nullptr) return;
    StepNeedle(currentAngle, increasing, static_cast<float>(engine::Engine::Get().Time().DeltaTime()), rotationSpeed);
    ApplyNeedle();
    StartNeedle();
}

void WinUI::ApplyNeedle() {
    if (engine::Image* needle = spinnerImage.Get()) needle->GetNode().Rect().localRotationZ = currentAngle;
    const int m = MultiplierAt(currentAngle);
    // At the upper limit multiplier_ and both labels keep their last values, so a claim at that
    // moment still pays what the button shows.
    if (m == 0) return;
    multiplier_ = m;
    std::string label = "X";
    label += std::to_string(m);
    SetText(WinUIPaths::AdMultiplier, std::move(label));
    // Stored gold of 40 at an angle of 20 shows 200.
    SetText(WinUIPaths::AdCoins, std::to_string(totalAddGoldValue * m));
}

// ---- paying ----

void WinUI::Pay(int multiplier) {
    // The stored win is paid and cleared in one store: it is paid once, here or at the next start.
    paidAmount_ = SaveModel::ClaimWin(multiplier);
    // Follows the claim, so the gold is already paid when the coins start to fly.
    GoldFlyAnim("Gold", topAreaGold.Get(), FindAChild(WinUIPaths::CoinBurst));
}

void WinUI::ShowButtonPhase() {
    // The gold counter stays on the screen while the coins fly into it and it
    // counts up: it leaves the spinner content, in its place, before that hides.
    engine::Node* counter = topAreaGold.Get();
    engine::Node* area = counter != nullptr ? counter->Parent() : nullptr;
    engine::Node* content = FindAChild(WinUIPaths::Content);
    // Moves the area only while it still sits directly under the spinner content, so a repeated
    // call leaves it where it is.
    if (area != nullptr && content != nullptr && area->Parent() == spinnerContent.Get()) {
        area->SetParent(content, true);
        if (engine::Node* burst = FindAChild(WinUIPaths::CoinBurst)) area->SetSiblingIndex(burst->SiblingIndex());
    }
    if (engine::Node* node = spinnerContent.Get()) node->SetActive(false);
    if (engine::Node* node = buttons.Get()) node->SetActive(true);
    // The player goes on to the lobby from here: its art is decoded while they choose.
    ViewUtils::WarmUpTemplateArt("MainUI", Root());
}

void WinUI::OnClickClaim() {
    if (paid_ || Root() == nullptr) return;
    // Set before anything else, so that a second tap, a double claim or the tutorial's own call
    // finds the win taken.
    paid_ = true;
    StaticModule::LogEvent("ig_gamesuccess_claim");
    if (auto* button = FindAChild<engine::Button>(WinUIPaths::NothanksBtn)) button->interactable = false;
    // Both are needed: Stop cancels the frame already waiting, and the flag keeps StartNeedle from
    // asking for another.
    IsStopSpinner = true;
    spinnerTask.Stop();
    Pay(1);
    ShowButtonPhase();
}

void WinUI::OnClickDoubleClaim() {
    if (paid_ || Root() == nullptr) return;
    StaticModule::LogEvent("ig_gamesuccess_doubleclaim");
    IsStopSpinner = true;
    spinnerTask.Stop();
    SetActive(WinUIPaths::NothanksBtn, false);
    if (auto* button = FindAChild<engine::Button>(WinUIPaths::AdBtn)) button->interactable = false;
    // The multiplied gold comes at once: no video is asked for.
    paid_ = true;
    // The needle has stopped, so multiplier_ can no longer change. The payment itself comes 2.6 s
    // later, at the end of the animation; until then Paid() is true while PaidAmount() is still 0.
    PlayDoubleClaim(multiplier_);
}

void WinUI::PlayDoubleClaim(int multiplier) {
    std::weak_ptr<WinUI> weak = Self();
    engine::Node* num = FindAChild(WinUIPaths::AdMultiplier);
    engine::Node* coinText = FindAChild(WinUIPaths::CoinsText);
    auto* coinGroup = coinText != nullptr ? coinText->GetComponent<engine::CanvasGroup>() : nullptr;
    auto payAndFinish = [weak, multiplier] {
        auto self = weak.lock();
        // If the screen goes before the animation ends, nothing is claimed here and the win stays
        // stored.
        if (!self || self->Root() == nullptr) return;
        self->Pay(multiplier);
        self->closeSpinnerTask = CoroutineHelper::Instance()->WaitForSeconds(
            kDoubleClaimButtonsSeconds, self->Root(), [weak] {
                if (auto s = weak.lock()) s->ShowButtonPhase();
            });
    };
    if (num == nullptr || coinText == nullptr || coinGroup == nullptr) {
        engine::LogWarning("WinUI: the coin text animation is missing its nodes; paying at once");
        payAndFinish();
        return;
    }
    // The label travels by world position but is put back by its local one, so it returns to its
    // place inside the button.
    const engine::Vec3 home = num->LocalPosition();
    engine::NodeRef numRef(num), textRef(coinText);
    engine::DOMove(*num, coinText->WorldPosition(), 0.6f).OnComplete([numRef, textRef, home] {
        engine::Node* label = numRef.Get();
        engine::Node* target = textRef.Get();
        if (label == nullptr || target == nullptr) return;
        label->SetLocalPosition(home);
        auto* from = label->GetComponent<engine::Text>();
        auto* to = target->GetComponent<engine::Text>();
        // With 40 gold and a multiplier of 5 the text reads "40 X5" until the fade below replaces
        // it with 200.
        if (from != nullptr && to != nullptr) {
            std::string joined = to->GetText();
            joined += ' ';
            joined += from->GetText();
            to->SetText(std::move(joined));
        }
    });
    const int amount = totalAddGoldValue * multiplier;
    // The number changes while the text is fully transparent, at 1.0 s, just as the fade back in
    // begins.
    engine::DOFade(*coinGroup, 0.0f, 0.4f).SetDelay(0.6f).OnComplete([textRef, amount] {
        if (engine::Node* target = textRef.Get()) {
            if (auto* text = target->GetComponent<engine::Text>()) text->SetText(std::to_string(amount));
        }
    });
    engine::DOFade(*coinGroup, 1.0f, 0.4f).SetDelay(1.0f);
    engine::DOScale(*coinText, 1.1f, 0.8f).SetDelay(1.4f);
    // Ends at 2.6 s and pays; the buttons follow 2.5 s after that, leaving the coins time to fly.
    engine::DOScale(*coinText, 1.0f, 0.4f).SetDelay(2.2f).OnComplete(payAndFinish);
}

}  // namespace play
