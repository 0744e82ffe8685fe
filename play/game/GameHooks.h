// What the game screen asks of screens and services outside it. Sounds,
// vibration, analytics events, toasts and the lobby go to the real services
// by default. The end-of-level and prop pop-ups, the debug panel, the
// reward-level offer, the play counters and the interstitial ad belong to
// pieces not built yet: their defaults write a log line naming what would
// happen, so a level plays on its own; those pieces replace them. The game
// manager's marks are set by whoever wires the game manager in (it sits
// above the game screen).
#pragma once
#include <functional>
#include <string>

namespace play {

struct GameHooks {
    // ---- screens still to come ----
    // Win screen with score, seconds used, seconds left.
    std::function<void(int score, int useTime, int remainTime)> openWinUI;
    // Revive and pause pop-ups; they answer with a result code of GameModel.
    std::function<void(std::function<void(const std::string&)> backToGame)> openRebornUI;
    std::function<void(std::function<void(const std::string&)> backToGame)> openPauseUI;
    std::function<void()> openLoseUI;
    std::function<void()> openDebugUI;
    // The reward-level offer of a reward level, shown once per reward level.
    std::function<void()> openRewardLevelUI;

    // ---- services ----
    std::function<void()> showLobby;
    // Toast of `seconds`.
    std::function<void(const std::string& text, float seconds)> showToast;
    // Sound by resource path ("Sound/clear").
    std::function<void(const std::string& path)> playSound;
    // The short pulse of a tapped tile.
    std::function<void()> vibrateSelect;
    // A plain analytics event.
    std::function<void(const std::string& event)> logEvent;
    // Whether the network is reachable for the level photo.
    std::function<bool()> networkReachable;

    // ---- counters, milestones and ads still to come ----
    std::function<void(int level, int score)> levelAchieved;
    std::function<void()> addStartGameCount;
    std::function<void()> addWinGameCount;
    std::function<void()> rewardLevelPlaySum;
    std::function<void()> specailLevelPlaySum;
    // With the special level's topic name, blanks removed.
    std::function<void(const std::string& topic)> subSpecailLevelPlaySum;
    std::function<void(const std::string& placement)> showInterstitial;

    // ---- the game manager's marks ----
    // The game screen opened: the lobby's "a level was started" mark is cleared.
    std::function<void()> clearInterstitialMark;
    // Leaving for the lobby: the mark of a return from a level is set.
    std::function<void()> setInterstitialMark;
    // A normal level was won.
    std::function<void()> countWonGame;

    // The hooks in force.
    static GameHooks& Get();
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace play
