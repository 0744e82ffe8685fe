// What the game screen asks of screens and services built elsewhere: the
// end-of-level and prop pop-ups, the lobby, toasts, guides, analytics, ads,
// vibration and sound. Each hook has a default that logs what would open,
// so a level plays on its own; the screens that own these fill them in.
#pragma once
#include <functional>
#include <string>

namespace play {

struct GameHooks {
    // Win screen with score, seconds used, seconds left.
    std::function<void(int score, int useTime, int remainTime)> openWinUI;
    // Revive and pause pop-ups; they answer with a result code of GameModel.
    std::function<void(std::function<void(const std::string&)> backToGame)> openRebornUI;
    std::function<void(std::function<void(const std::string&)> backToGame)> openPauseUI;
    std::function<void()> openLoseUI;
    std::function<void()> openDebugUI;
    std::function<void()> showLobby;
    // Toast of `seconds`.
    std::function<void(const std::string& text, float seconds)> showToast;
    // Sound by resource path ("Sound/clear").
    std::function<void(const std::string& path)> playSound;
    std::function<void()> vibrateSelect;
    // Analytics and ads.
    std::function<void(const std::string& event)> logEvent;
    std::function<void(int level, int score)> levelAchieved;
    std::function<void()> addStartGameCount;
    std::function<void()> addWinGameCount;
    std::function<void(const std::string& placement)> showInterstitial;
    // The reward-level offer of a reward level, shown once per reward level.
    std::function<void()> openRewardLevelUI;
    // Whether the network is reachable for the level photo.
    std::function<bool()> networkReachable;

    // The hooks in force; missing ones fall back to the logging defaults.
    static GameHooks& Get();
    // Back to the logging defaults (tests).
    static void Reset();
};

}  // namespace play
