// Defaults of the game screen's hooks; see GameHooks.h.
#include "play/shared/GameHooks.h"

namespace play {
namespace {

// Keeps one shared set of hooks whose defaults are empty lambdas rather than empty std::functions,
// so a caller may invoke a hook nobody has filled without getting std::bad_function_call.
GameHooks Defaults() {
    GameHooks h;
    h.levelAchieved = [](int, int) {};
    h.addStartGameCount = [] {};
    h.addWinGameCount = [] {};
    h.rewardLevelPlaySum = [] {};
    h.specailLevelPlaySum = [] {};
    h.subSpecailLevelPlaySum = [](const std::string&) {};
    h.showInterstitial = [](const std::string&) {};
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

// Assigns into the same static object, so references taken from Get() earlier stay valid.
void GameHooks::Reset() { Get() = Defaults(); }

}  // namespace play
