// The lose pop-up's restart, its gold video and the lifted counter.
#include "play/end/LoseUI.h"

#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/log/LogUtils.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "play/game/GameUI.h"
#include "play/shared/GamePools.h"
#include "services/analytics/StaticModule.h"
#include "services/sdk/SDKManager.h"
#include "ui/ViewUtils.h"
#include "ui/effects/GoldFlyAnim.h"
#include "ui/framework/UIManager.h"

namespace play {
namespace {

// The coins fly from the game screen into its counter, if both are still there.
void FlyCoins(engine::NodeRef counter, engine::NodeRef screen) {
    engine::Node* target = counter.Get();
    engine::Node* parent = screen.Get();
    // A missing counter or a screen about to be destroyed skips the animation alone; the gold was
    // added before this runs.
    if (target == nullptr || parent == nullptr || parent->IsDestroyPending()) return;
    RegisterCoinPools(GamePools());
    GoldFlyAnim("Gold", target, parent);
}

}  // namespace

std::shared_ptr<LoseUI> LoseUI::Create() {
    auto ui = std::make_shared<LoseUI>();
    // Set before Init, because Attach writes it on the video button as "+120". Init in turn has to
    // wait for make_shared, since Attach calls shared_from_this.
    ui->addGoldValue = 120;
    ui->Init();
    return ui;
}

void LoseUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    // Asked for the record only: no advertisement shows here.
    SDKManager::ShowInterstitialAds("ig_game_lose");
    CreateAndAttachRoot("LoseUI");
    // Without a root nothing is attached, yet Create still returns the object; the click handlers
    // test Root() for the same reason.
    if (Root() == nullptr) {
        engine::LogError("LoseUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void LoseUI::Attach() {
    // The handlers hold a weak pointer, so neither the language event nor the buttons keep a
    // closed pop-up alive.
    std::weak_ptr<LoseUI> weak = std::static_pointer_cast<LoseUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    AddBtnListener(Paths::ReStartBtn, [weak] {
        if (auto self = weak.lock()) self->OnClickRestart();
    });
    AddBtnListener(Paths::AdBtn, [weak] {
        if (auto self = weak.lock()) self->OnClickVideo();
    });
    LiftCounter();
    SetText(Paths::AdBtnText, "+" + std::to_string(addGoldValue));
}

void LoseUI::LiftCounter() {
    UIManager::UIPtr normal = UIManager::GetCurrentNormalView();
    engine::Node* screen = normal ? normal->Root() : nullptr;
    // With no normal view on show, both node references stay empty; a watched video then still
    // adds the gold, but no coins fly.
    if (screen == nullptr) return;
    topAreaGoldRoot = screen;
    const engine::Text* text = ViewUtils::GetText(screen, Paths::TopAreaGoldText);
    LogUtils::LogRed(std::string("====> TopArea/Gold/Text:") + (text != nullptr ? text->GetText() : std::string()));
    // Raises the counter's sorting order to kRaisedSortingOrder while the pop-up is open;
    // OnDestroyRoot undoes it.
    topAreaGold = ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGold, true, UIManager::kRaisedSortingOrder);
}

// Runs at opening and again on each language change, so it sets the translated texts and leaves
// the gold amount to Attach.
void LoseUI::Refresh() {
    SetText(Paths::ReStartText, Localization::Get("restart", "RESTART"));
    SetText(Paths::TitleText, Localization::Get("youlose", "YOU LOSE!"));
    SetText(Paths::CheckPointText, Localization::Format("level", SaveModel::GetPlayer().level));
    SetText(Paths::TimeOutText, Localization::Get("timeisup", "Time is up!"));
}

void LoseUI::OnClickRestart() {
    // A second click before the pop-up is gone would otherwise create a second game screen.
    if (restarted_ || Root() == nullptr) return;
    restarted_ = true;
    StaticModule::LogEvent("ig_gamefail_restart");
    // Holds the object through Close, which may drop the last other reference while this method is
    // still running.
    auto keep = shared_from_this();
    Close();
    GameUI::Create();
}

void LoseUI::OnClickVideo() {
    // Blocks a click while a video is pending, after the gold was taken, or once the root is gone.
    if (goldTaken_ || videoPending_ || Root() == nullptr) return;
    videoPending_ = true;
    StaticModule::LogEvent("ig_gold_continue");
    std::weak_ptr<LoseUI> weak = std::static_pointer_cast<LoseUI>(shared_from_this());
    SDKManager::ShowRewardAndRetry(*this, "ig_lose_add_gold", [weak](bool watched) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before the outcome is judged, so a player who left the video early can start
        // another.
        self->videoPending_ = false;
        // The offer is taken once; a video the player left early keeps it.
        if (!watched || self->goldTaken_ || self->Root() == nullptr) return;
        // Marked before the gold is added, so a repeated callback cannot add it twice.
        self->goldTaken_ = true;
        self->SetActive(Paths::AdBtn, false);
        // Copied so that the later steps need no living pop-up; each reference is resolved again
        // just before the coins fly.
        engine::NodeRef counter = self->topAreaGold;
        engine::NodeRef screen = self->topAreaGoldRoot;
        SaveModel::AddGold(self->addGoldValue, true, [weak, counter, screen] {
            auto task = CoroutineHelper::Instance()->WaitForSeconds(
                kCoinFlyDelay, screen.Get(), [counter, screen] { FlyCoins(counter, screen); });
            // Remembered so that OnDestroyRoot can stop coins that have not yet set off.
            if (auto ui = weak.lock()) ui->flyTask = task;
        });
    });
}

void LoseUI::OnDestroyRoot() {
    // The screen can be gone before the pop-up, in which case there is no sorting to put back.
    if (engine::Node* screen = topAreaGoldRoot.Get()) ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGold, false, 0);
    Localization::OnChangeLanguage.Remove(languageHandler_);
    flyTask.Stop();
    UIBase::OnDestroyRoot();
}

}  // namespace play
