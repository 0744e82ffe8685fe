// Logging defaults of the game screen's hooks; see GameHooks.h.
#include "play/game/GameHooks.h"

#include "engine/base/Log.h"

namespace play {
namespace {

GameHooks Defaults() {
    GameHooks h;
    h.openWinUI = [](int score, int useTime, int remainTime) {
        engine::LogInfo("WinUI would open: score " + std::to_string(score) + ", used " + std::to_string(useTime) +
                        " s, left " + std::to_string(remainTime) + " s");
    };
    h.openRebornUI = [](auto) { engine::LogInfo("RebornUI would open"); };
    h.openPauseUI = [](auto) { engine::LogInfo("PauseUI would open"); };
    h.openLoseUI = [] { engine::LogInfo("LoseUI would open"); };
    h.openDebugUI = [] { engine::LogInfo("DebugUI would open"); };
    h.showLobby = [] { engine::LogInfo("The lobby would open"); };
    h.showToast = [](const std::string& text, float) { engine::LogInfo("Toast: " + text); };
    h.playSound = [](const std::string&) {};
    h.vibrateSelect = [] {};
    h.logEvent = [](const std::string&) {};
    h.levelAchieved = [](int, int) {};
    h.addStartGameCount = [] {};
    h.addWinGameCount = [] {};
    h.showInterstitial = [](const std::string&) {};
    h.openRewardLevelUI = [] { engine::LogInfo("RewardLevelUI would open"); };
    h.networkReachable = [] { return true; };
    return h;
}

}  // namespace

GameHooks& GameHooks::Get() {
    static GameHooks hooks = Defaults();
    return hooks;
}

void GameHooks::Reset() { Get() = Defaults(); }

}  // namespace play
