// The argument records the game screen opens its pop-ups with by name
// (ScreenOpeners); the screens registered under those names take them.
#pragma once
#include <functional>
#include <string>

namespace play {

// "PauseUI" and "RebornUI": the pop-up answers the game screen with one of
// GameModel's result codes ("contiue", "close", "restart", "addTime", "fail").
struct BackToGameArgs {
    std::function<void(const std::string& code)> backToGame;
};

// The names the game screen opens; "LoseUI", "DebugUI" and "RewardLevelUI"
// take ScreenOpeners::NoArgs.
namespace ScreenNames {
inline constexpr const char* PauseUI = "PauseUI";
inline constexpr const char* RebornUI = "RebornUI";
inline constexpr const char* LoseUI = "LoseUI";
inline constexpr const char* DebugUI = "DebugUI";
inline constexpr const char* RewardLevelUI = "RewardLevelUI";
}  // namespace ScreenNames

}  // namespace play
