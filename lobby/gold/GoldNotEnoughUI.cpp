// Opening, the lifted counter, the video offer and its gold, and the close of
// the gold-shortage pop-up.
#include "lobby/gold/GoldNotEnoughUI.h"

#include "core/data/Config.h"
#include "core/util/JsonExtention.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/log/LogUtils.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/shared/GamePools.h"
#include "services/sdk/SDKManager.h"
#include "ui/ViewUtils.h"
#include "ui/effects/GoldFlyAnim.h"
#include "ui/framework/UIManager.h"

namespace {

// The coins fly from the counter's screen into its counter, if both are still there.
void FlyCoins(engine::NodeRef counter, engine::NodeRef screen) {
    // Both nodes are looked up only now, since the screen may have been closed during the delay
    // before the flight. Without them only the animation is skipped; the gold has already been
    // added.
    engine::Node* target = counter.Get();
    engine::Node* parent = screen.Get();
    if (target == nullptr || parent == nullptr || parent->IsDestroyPending()) return;
    RegisterCoinPools(play::GamePools());
    GoldFlyAnim("Gold", target, parent);
}

}  // namespace

std::shared_ptr<GoldNotEnoughUI> GoldNotEnoughUI::Create(const std::string& pos) {
    auto ui = std::make_shared<GoldNotEnoughUI>();
    ui->Init(pos);
    return ui;
}

void GoldNotEnoughUI::Init(const std::string& placement) {
    // Kept for OnClickAd, which passes it on with the video request.
    pos = placement;
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    CreateAndAttachRoot("GoldNotEnoughUI");
    // The caller of Create still gets an object in this case, but one without a root, listeners or
    // a lifted counter.
    if (Root() == nullptr) {
        engine::LogError("GoldNotEnoughUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void GoldNotEnoughUI::Attach() {
    std::weak_ptr<GoldNotEnoughUI> weak = std::static_pointer_cast<GoldNotEnoughUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    AddBtnListener(Paths::CloseBtn, [weak] {
        if (auto self = weak.lock()) self->Close();
    });
    AddBtnListener(Paths::AdBtn, [weak] {
        if (auto self = weak.lock()) self->OnClickAd();
    });
    // Read once and kept: the button's label and the payout both use this value, so the player
    // receives the number that was shown.
    gold = JsonExtention::GetInt(Config::Instance().commonNode(), "adGold", true, 0);
    SetText(Paths::AdBtnText, "+" + std::to_string(gold));
    LiftCounter();
}

// Raises the gold counter of the screen underneath and remembers it as the target of the coins.
// Without a current normal screen both references stay empty: a watched video still adds its gold,
// but no coins fly.
void GoldNotEnoughUI::LiftCounter() {
    UIManager::UIPtr normal = UIManager::GetCurrentNormalView();
    engine::Node* screen = normal ? normal->Root() : nullptr;
    if (screen == nullptr) return;
    // Remembered because the current normal view may be another one by the time the pop-up closes;
    // OnDestroyRoot has to lower the counter on this very screen.
    topAreaGoldRoot = screen;
    const engine::Text* text = ViewUtils::GetText(screen, Paths::TopAreaGoldText);
    LogUtils::Log(std::string("====> TopArea/Gold/Text:") + (text != nullptr ? text->GetText() : std::string()));
    // Above the pop-up and its mask, so the coins land on a counter the player sees.
    topAreaGold = ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGold, true, UIManager::kRaisedSortingOrder);
}

// Holds just the texts that depend on the language, so it can run again on each language change
// without touching the amount or the counter.
void GoldNotEnoughUI::Refresh() {
    SetText(Paths::TitleText, Localization::Get("goldshortage", "GOLD SHORTAGE"));
    SetText(Paths::HintText, Localization::Get("goldshortagetitle", "Do you need more gold coins!"));
}

void GoldNotEnoughUI::OnClickAd() {
    if (videoAsked_ || Root() == nullptr) return;
    // Set before the request goes out, so a second tap cannot ask for another video and be paid
    // twice. Neither the flag nor the button is set back here, as the answer closes the pop-up
    // either way.
    videoAsked_ = true;
    if (auto* button = FindAChild<engine::Button>(Paths::AdBtn)) button->interactable = false;
    std::weak_ptr<GoldNotEnoughUI> weak = std::static_pointer_cast<GoldNotEnoughUI>(shared_from_this());
    // What the answer needs is copied: a watched video pays even if the pop-up went meanwhile.
    const int amount = gold;
    engine::NodeRef counter = topAreaGold;
    engine::NodeRef screen = topAreaGoldRoot;
    SDKManager::ShowRewardAndRetry(*this, pos, [weak, amount, counter, screen](bool watched) {
        if (watched) {
            // The payment does not depend on `weak`: the pop-up is locked only to store the task
            // and to close, while the amount and both node references travel in the lambda.
            SaveModel::AddGold(amount, true, [weak, counter, screen] {
                // Owned by the screen the coins fly into: skipped when it has gone.
                auto task = CoroutineHelper::Instance()->WaitForSeconds(
                    kCoinFlyDelay, screen.Get(), [counter, screen] { FlyCoins(counter, screen); });
                if (auto self = weak.lock()) self->flyTask = task;
            });
        }
        // Reached for a watched and an unwatched video alike, and after the gold has been
        // requested.
        if (auto self = weak.lock()) self->Close();
    });
}

void GoldNotEnoughUI::OnDestroyRoot() {
    // The counter belongs to a screen that normally outlives the pop-up, so its sorting has to be
    // put back here, or it would stay above whatever opens next. A screen that has gone needs
    // nothing.
    if (engine::Node* screen = topAreaGoldRoot.Get()) ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGold, false, 0);
    Localization::OnChangeLanguage.Remove(languageHandler_);
    flyTask.Stop();
    UIBase::OnDestroyRoot();
}
