// Defaults of the game screen's hooks; see GameHooks.h.
#include "play/game/GameHooks.h"

#include "engine/base/Log.h"

namespace play {
namespace {

// Gives the hooks callable defaults, so the game screen can invoke them before their owners are
// wired in: the counters, milestones and ad log a line, the marks do nothing and the reachability
// check answers true. Get hands out one shared record that may be changed in place, and Reset
// fills it again.
void NotBuilt(const std::string& what) { engine::LogInfo(what + " (not built yet)"); }

GameHooks Defaults() {
    GameHooks h;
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
    // Built on the first call. Reset assigns into this same object, so a reference from Get stays
    // valid across it.
    static GameHooks hooks = Defaults();
    return hooks;
}

void GameHooks::Reset() { Get() = Defaults(); }

}  // namespace play
