// Defaults of the game screen's hooks; see GameHooks.h.
#include "play/game/GameHooks.h"

#include "core/audio/AudioManager.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Log.h"
#include "services/analytics/StaticModule.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"

namespace play {
namespace {

void NotBuilt(const std::string& what) { engine::LogInfo(what + " (not built yet)"); }

GameHooks Defaults() {
    GameHooks h;
    h.openWinUI = [](int score, int useTime, int remainTime) {
        NotBuilt("WinUI would open: score " + std::to_string(score) + ", used " + std::to_string(useTime) +
                 " s, left " + std::to_string(remainTime) + " s");
    };
    h.openRebornUI = [](auto) { NotBuilt("RebornUI would open"); };
    h.openPauseUI = [](auto) { NotBuilt("PauseUI would open"); };
    h.openLoseUI = [] { NotBuilt("LoseUI would open"); };
    h.openDebugUI = [] { NotBuilt("DebugUI would open"); };
    h.openRewardLevelUI = [] { NotBuilt("RewardLevelUI would open"); };

    h.showLobby = [] { UIManager::ShowLobbyView(); };
    h.showToast = [](const std::string& text, float seconds) { HintUI::Create(text, seconds); };
    h.playSound = [](const std::string& path) {
        if (auto* audio = AudioManager::Instance()) audio->PlaySingle(path);
    };
    h.vibrateSelect = [] {
        if (auto* vibration = VibrationManager::Instance()) vibration->SelectedBlockImpact();
    };
    h.logEvent = [](const std::string& event) { StaticModule::LogEvent(event); };
    h.networkReachable = [] { return true; };

    h.levelAchieved = [](int level, int score) {
        NotBuilt("Level achieved would be reported: level " + std::to_string(level) + ", score " +
                 std::to_string(score));
    };
    h.addStartGameCount = [] { NotBuilt("A level start would be counted"); };
    h.addWinGameCount = [] { NotBuilt("A level win would be counted"); };
    h.rewardLevelPlaySum = [] { NotBuilt("A reward-level play would be counted"); };
    h.specailLevelPlaySum = [] { NotBuilt("A special-level play would be counted"); };
    h.subSpecailLevelPlaySum = [](const std::string& topic) {
        NotBuilt("A special-level play of the topic " + topic + " would be counted");
    };
    h.showInterstitial = [](const std::string& placement) { NotBuilt("The interstitial " + placement + " would show"); };

    h.clearInterstitialMark = [] {};
    h.setInterstitialMark = [] {};
    h.countWonGame = [] {};
    return h;
}

}  // namespace

GameHooks& GameHooks::Get() {
    static GameHooks hooks = Defaults();
    return hooks;
}

void GameHooks::Reset() { Get() = Defaults(); }

}  // namespace play
