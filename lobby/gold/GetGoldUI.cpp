// Opening, the turning rays, the texts and the close of the reward pop-up.
#include "lobby/gold/GetGoldUI.h"

#include "core/audio/AudioManager.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"

std::shared_ptr<GetGoldUI> GetGoldUI::Create(int gold, std::function<void()> callback) {
    // Init must run on an object a shared_ptr already owns, because Attach calls shared_from_this;
    // that is why this work is not in the constructor.
    auto ui = std::make_shared<GetGoldUI>();
    ui->Init(gold, std::move(callback));
    return ui;
}

void GetGoldUI::Init(int value, std::function<void()> action) {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    gold = value;
    callback = std::move(action);
    CreateAndAttachRoot("GetGoldUI");
    if (Root() == nullptr) {
        engine::LogError("GetGoldUI: the template did not open");
        // The caller's action must not wait for a pop-up that never came.
        if (auto run = std::move(callback)) run();
        // A moved-from std::function has no guaranteed state, so it is emptied explicitly and
        // cannot run a second time.
        callback = nullptr;
        return;
    }
    Attach();
    Refresh();
}

void GetGoldUI::Attach() {
    // The language event and the button hold only a weak reference, so neither keeps a closed
    // pop-up alive.
    std::weak_ptr<GetGoldUI> weak = std::static_pointer_cast<GetGoldUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    AudioManager::Instance()->PlaySingle("Sound/gameFinish");
    if (engine::Node* rays = FindAChild(Paths::Rays)) {
        // Starting from 0 makes each loop one full turn that ends where the next begins. With
        // linear easing the rays keep a steady 360 / 3 = 120 degrees a second, with no visible
        // seam.
        rays->Rect().localRotationZ = 0;
        engine::DOLocalRotateZ(*rays, 360, kRayTurnSeconds).SetEase(engine::Ease::Linear).SetLoops(-1);
    }
    SetText(Paths::Value, "+" + std::to_string(gold));
    if (auto* button = Root()->GetComponent<engine::Button>()) {
        button->onClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Close();
        });
    } else {
        engine::LogError("GetGoldUI: the root has no button; it cannot be closed by a tap");
    }
}

// Only the title depends on the language; "+N" is written once in Attach and stays as it is.
void GetGoldUI::Refresh() { SetText(Paths::Title, Localization::Get("wonderful", "Wonderful")); }

void GetGoldUI::Close() {
    // Taps after the first, in the frames before the root goes, change nothing.
    if (closing_) return;
    // Set before the base close, so a call that comes back in during it returns at once.
    closing_ = true;
    UIBase::Close();
}

// The action runs here and not in Close, so it follows however the root goes. It comes last, after
// the base has finished its teardown, so whatever it opens does not meet a half-closed pop-up.
void GetGoldUI::OnDestroyRoot() {
    Localization::OnChangeLanguage.Remove(languageHandler_);
    UIBase::OnDestroyRoot();
    // Taken into a local and the member cleared before the call: the action runs at most once,
    // even if it leads back here.
    auto run = std::move(callback);
    callback = nullptr;
    if (run) run();
}
