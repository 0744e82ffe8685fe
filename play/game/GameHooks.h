// What the game screen asks of pieces above it or not built yet. Screens are
// not here: the game screen opens the win screen through its own Create and
// the pop-ups still to come (pause, revive, lose, reward-level offer, debug
// panel) by name through ScreenOpeners. What is left: the game manager's
// marks (it sits above the game screen; whoever wires it in fills them), the
// network check, and the play counters, milestones and interstitial ad,
// whose owners are not built yet: their defaults write a log line naming what
// would happen, and each goes when its owner lands.
#pragma once
#include <functional>
#include <string>

namespace play {

struct GameHooks {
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
