// What the game screen asks of the pieces above it: the services' play
// counters, milestones and interstitial ad, and the game manager's marks. Screens are not here: the game screen opens the win screen
// through its own Create and the pop-ups by name through ScreenOpeners. The
// game binary fills these at start; the defaults do nothing, so a game screen
// driven on its own (the board's tests) reports nowhere.
#pragma once
#include <functional>
#include <string>

namespace play {

struct GameHooks {
    // ---- counters, milestones and ads ----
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
