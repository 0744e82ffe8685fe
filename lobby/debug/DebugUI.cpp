// Opening behind its setting, the lifted counters, the state text with its
// one-second refresh, and the close of the debug panel. The tools are in
// DebugUITools.cpp.
#include "lobby/debug/DebugUI.h"

#include "core/data/SaveModel.h"
#include "core/log/LogUtils.h"
#include "core/profile/LocalPlayer.h"
#include "core/util/CompositeFormat.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/sdk/SDKManager.h"
#include "ui/ViewUtils.h"
#include "ui/framework/UIManager.h"

namespace {

// A value outside the three cases leaves the switch and gives "UNKNOWN", so the result is never
// null and can be appended to a std::string.
const char* LevelTypeName(GameLevelType type) {
    switch (type) {
        case GameLevelType::NORMAL: return "NORMAL";
        case GameLevelType::REWARDS: return "REWARDS";
        case GameLevelType::SPECIAL: return "SPECIAL";
    }
    return "UNKNOWN";
}

// The game screen has no diamond counter; a screen with one that can be lifted lifts it too.
bool HasCanvas(const engine::Node* screen, const char* path) {
    const engine::Node* node = screen->Find(path);
    return node != nullptr && node->GetComponent<engine::Canvas>() != nullptr;
}

}  // namespace

bool DebugUI::Enabled() { return engine::Settings::GetBool(kEnabledSetting, false); }

std::shared_ptr<DebugUI> DebugUI::Create() {
    if (!Enabled()) {
        engine::LogInfo(std::string("The debug panel is off (setting ") + kEnabledSetting + ")");
        return nullptr;
    }
    // The shared_ptr must own the panel before Init runs, because Attach and ScheduleRefresh call
    // Weak(), and shared_from_this throws on an object without an owner.
    auto ui = std::make_shared<DebugUI>();
    ui->Init();
    return ui;
}

std::weak_ptr<DebugUI> DebugUI::Weak() { return std::static_pointer_cast<DebugUI>(shared_from_this()); }

void DebugUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    CreateAndAttachRoot("DebugUI");
    if (Root() == nullptr) {
        engine::LogError("DebugUI: the template did not open");
        return;
    }
    Attach();
    // Comes after Attach, which fills the text handle; the first state text then shows at once
    // instead of after the first one-second wait.
    RefreshText();
    ScheduleRefresh();
}

void DebugUI::Attach() {
    LiftCounters();
    text = FindAChild<engine::Text>(Paths::Text);
    inputField = FindAChild<engine::InputField>(Paths::InputField);

    std::weak_ptr<DebugUI> weak = Weak();
    // The actions capture nothing, so they convert to plain function pointers. A listener holds
    // the panel weakly and so does not keep it alive, while the locked pointer keeps it alive
    // until the action returns, even when that action closes it.
    auto bind = [this, weak](const char* path, void (*action)(DebugUI&)) {
        AddBtnListener(path, [weak, action] {
            if (auto self = weak.lock()) action(*self);
        });
    };
    bind(Paths::ButtonSkipLevel, [](DebugUI& ui) { ui.OnClickSkipLevel(); });
    bind(Paths::ButtonSetBundleVersion, [](DebugUI& ui) { ui.OnClickSetBundleVersion(); });
    bind(Paths::ButtonClearData, [](DebugUI& ui) { ui.OnClickClearData(); });
    bind(Paths::ButtonAdd1000Coins, [](DebugUI& ui) { ui.OnClickAdd1000Coins(); });
    bind(Paths::ButtonMAX, [](DebugUI& ui) { ui.OnClickMAX(); });
    bind(Paths::ButtonAdmob, [](DebugUI& ui) { ui.OnClickAdmob(); });
    // Changes the stored switch without redrawing; the new StepDone value appears with the next
    // timed refresh.
    bind(Paths::ButtonStepDone, [](DebugUI&) { ToggleStepDone(); });
    bind(Paths::ButtonClose, [](DebugUI& ui) { ui.Close(); });
}

// Remembers the screen whose counters it raises: OnDestroyRoot lowers them on that same screen,
// and the currency tool aims its flying coins there. Without a current normal view the handle
// stays empty and both skip the screen.
void DebugUI::LiftCounters() {
    UIManager::UIPtr normal = UIManager::GetCurrentNormalView();
    engine::Node* screen = normal ? normal->Root() : nullptr;
    if (screen == nullptr) return;
    topAreaGoldRoot = screen;
    const engine::Text* gold = ViewUtils::GetText(screen, Paths::TopAreaGoldText);
    LogUtils::LogRed(std::string("====> TopArea/Gold/Text:") + (gold != nullptr ? gold->GetText() : std::string()));
    // Above the panel and its mask, so the granted coins land on counters the player sees.
    topAreaGold = ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGold, true, UIManager::kRaisedSortingOrder);
    if (HasCanvas(screen, Paths::TopAreaGem)) {
        ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGem, true, UIManager::kRaisedSortingOrder);
    }
}

// ---- state text ----

std::string DebugUI::StateText() {
    using Pavane::Quillet::Util::CompositeFormat;
    const Save& player = SaveModel::GetPlayer();
    auto* profile = Pavane::Quillet::Model::LocalPlayer::Instance();
    std::string out = FirebaseRemoteConfigManager::StaticToString() + "\n";
    out += AppsFlyerManager::StaticToString() + "\n";
    // If the formatting gives no result, these four lines are left out and the rest of the text is
    // still built.
    out += CompositeFormat::Apply("{0}\nTimeUnit:{1}\nWinningStreak:{2}\nCurDiffId:{3}\n",
                                  {profile != nullptr ? profile->StaticToString() : std::string(), player.timeUnit,
                                   player.winningStreak, player.curDiffId})
               .value_or("");
    // NORMAL is also printed when the player has no current level.
    const GameLevelType type = player.currentLevel ? player.currentLevel->CurGameLevelType : GameLevelType::NORMAL;
    out += std::string("CurrentGameType:") + LevelTypeName(type) + "\n";
    out += std::string("play_ads_ab:") + (SDKManager::playMaxAds() ? "1" : "0") + "\n";
    out += "StepDone:" + std::to_string(engine::Prefs::GetInt(kStepDoneKey, 0)) + "\n";
    return out;
}

void DebugUI::RefreshText() {
    if (auto* view = text.Get()) view->SetText(StateText());
}

void DebugUI::ScheduleRefresh() {
    std::weak_ptr<DebugUI> weak = Weak();
    // Owned by the root, and scheduled again by itself while the panel is open.
    refreshTask = CoroutineHelper::Instance()->WaitForSeconds(kRefreshSeconds, Root(), [weak] {
        auto self = weak.lock();
        // Returning here ends the chain, since nothing else schedules another refresh.
        if (!self || self->Root() == nullptr) return;
        self->RefreshText();
        self->ScheduleRefresh();
    });
}

// ---- closing ----

void DebugUI::OnDestroyRoot() {
    // The screen below may have been destroyed before the panel; the handle then gives null and
    // there is nothing to lower.
    if (engine::Node* screen = topAreaGoldRoot.Get()) {
        ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGold, false, 0);
        // Repeats the canvas test of LiftCounters, so a screen whose gem counter was not raised is
        // left alone here too.
        if (HasCanvas(screen, Paths::TopAreaGem)) ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGem, false, 0);
    }
    refreshTask.Stop();
    UIBase::OnDestroyRoot();
}
