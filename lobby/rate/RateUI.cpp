// Opening, the stars, the finger, the texts and the answers of the rating pop-up.
#include "lobby/rate/RateUI.h"

#include "core/localization/LetterCase.h"
#include "core/localization/Localization.h"
#include "core/profile/RateManager.h"
#include "core/util/CompositeFormat.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "lobby/rate/RatePrompt.h"

// Counts from 0, so the last star is kStars - 1.
std::string RateUI::Paths::Star(int index) { return "Content/Stars/Star" + std::to_string(index); }

std::shared_ptr<RateUI> RateUI::Create() {
    auto ui = std::make_shared<RateUI>();
    // Not done in the constructor, because Attach calls shared_from_this(), which needs the shared
    // pointer to exist already.
    ui->Init();
    return ui;
}

void RateUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    CreateAndAttachRoot("RateUI");
    if (Root() == nullptr) {
        engine::LogError("RateUI: the template did not open");
        // Create still returns the object in this case, but without a root, listeners or timer.
        return;
    }
    Attach();
    Refresh();
}

void RateUI::Attach() {
    std::weak_ptr<RateUI> weak = std::static_pointer_cast<RateUI>(shared_from_this());
    AddBtnListener(Paths::BtnSubmit, [weak] {
        if (auto self = weak.lock()) self->OnClickSubmit();
    });
    AddBtnListener(Paths::BtnLater, [weak] {
        if (auto self = weak.lock()) self->OnClickLater();
    });
    for (int i = 0; i < kStars; ++i) {
        AddBtnListener(Paths::Star(i), [weak, i] {
            if (auto self = weak.lock()) self->SelectStar(i);
        });
    }
    // All stars are lit at the start, so submitting without touching them counts as the full score
    // and opens the store page.
    SelectStar(kStars - 1);

    SetActive(Paths::GuideFinger, true);
    // Owned by the root: a pop-up already gone hides nothing.
    fingerTask = CoroutineHelper::Instance()->WaitForSeconds(kFingerSeconds, Root(), [weak] {
        if (auto self = weak.lock()) self->SetActive(Paths::GuideFinger, false);
    });
}

// Lights the stars up to the one tapped. Index 2 lights stars 0 to 2 and sets star to 3, the score
// that is sent.
void RateUI::SelectStar(int index) {
    for (int i = 0; i < kStars; ++i) {
        SetActive(Paths::Star(i) + "/on", i <= index);
        SetActive(Paths::Star(i) + "/off", i > index);
    }
    star = index + 1;
}

void RateUI::Refresh() {
    const std::string pattern = Localization::Get("rate_title", "Enjoy {0}");
    // If the pattern can't be filled in, it is shown unformatted.
    SetText(Paths::Title, Pavane::Quillet::Util::CompositeFormat::Apply(pattern, {kTitleName}).value_or(pattern));
    SetText(Paths::BtnLaterText, LetterCase::Apply(Localization::Get("later", "LATER"), LetterType::UPPER));
    SetText(Paths::BtnSubmitText, LetterCase::Apply(Localization::Get("submit", "SUBMIT"), LetterType::UPPER));
}

void RateUI::OnClickSubmit() {
    // Only the first answer counts; later taps on either button are ignored.
    if (answered_) return;
    // Below the full score the player is led to the feedback mail, at the full score to the store
    // page. The answer is recorded even if neither opens.
    if (star < kStars) {
        RatePrompt::OpenFeedbackMail();
    } else {
        RatePrompt::OpenStorePage();
    }
    Answer(star);
}

void RateUI::OnClickLater() {
    if (answered_) return;
    Answer(RateManager::kLaterScore);
}

void RateUI::Answer(int score) {
    // Set first, so a tap that comes in while the answer is stored or the pop-up closes can't
    // record a second one.
    answered_ = true;
    RatePrompt::Rate(score);
    Close();
}

void RateUI::OnDestroyRoot() {
    // Stops the finger's timer before the base class takes the root down, so it can't fire during
    // or after that.
    fingerTask.Stop();
    UIBase::OnDestroyRoot();
}
