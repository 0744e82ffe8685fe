/*
 * Runs a step-by-step tutorial panel: each tap on a step item raises state, which drives both the
 * animator and the one visible step. Redisplay builds and wires the panel only when it has no
 * root, so showing it again adds no second set of listeners.
 */
#include "lobby/spare/NoviceGuideUI.h"

#include <algorithm>

#include "core/data/SaveModel.h"
#include "engine/base/Log.h"
#include "engine/ui/Animator.h"
#include "play/game/GameUI.h"

std::shared_ptr<NoviceGuideUI> NoviceGuideUI::Create() {
    auto ui = std::make_shared<NoviceGuideUI>();
    ui->Redisplay();
    return ui;
}

void NoviceGuideUI::Redisplay() {
    if (Root() != nullptr) return UIBase::Redisplay();
    CreateAndAttachRoot("NoviceGuide");
    if (Root() == nullptr) {
        engine::LogError("NoviceGuideUI: the template did not open");
        return;
    }
    Attach();
}

void NoviceGuideUI::Attach() {
    ani = Root()->GetComponent<engine::Animator>();
    SetText(Paths::Title, "HOW TO PLAY");
    SetText(Paths::ErrTipLabel, "The connection 3 or more inflection poins is not allowed.");
    SetText(Paths::TipLabel, "Click to match the same block.");
    std::weak_ptr<NoviceGuideUI> weak = std::static_pointer_cast<NoviceGuideUI>(shared_from_this());
    for (const char* path : Paths::StepItems) {
        AddBtnListener(path, [weak] {
            if (auto self = weak.lock()) self->OnClickStep();
        });
    }
    AddBtnListener(Paths::OKBtn, [] { play::GameUI::Create(); });
    // The tutorial is recorded as done once the panel is built, even if the player leaves before
    // the last step.
    SaveModel::StoreTutorialDone();
    ShowStep();
}

void NoviceGuideUI::OnClickStep() {
    ++state;
    if (auto* animator = ani.Get()) animator->SetInteger(kStateParameter, state);
    ShowStep();
}

void NoviceGuideUI::ShowStep() {
    // Two taps make one step: states 0 and 1 show step 0, states 2 and 3 show step 1. Past the end
    // the last step stays, while state goes on rising.
    const int shown = std::min(state / 2, static_cast<int>(Paths::Steps.size()) - 1);
    for (int i = 0; i < static_cast<int>(Paths::Steps.size()); ++i) SetActive(Paths::Steps[i], i == shown);
}
