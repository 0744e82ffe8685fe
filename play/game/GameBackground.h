// The level photo behind the board: loaded when the network is reachable
// (retried every 2 s while it is not), the packed default when none arrives;
// on a reward level the reward-level offer opens once. The loading panel
// closes once a background is shown.
#pragma once
#include <functional>
#include <memory>

#include "engine/runtime/RoutineHandle.h"

namespace engine {
struct Sprite;
}

namespace play {

class GameUI;

class GameBackground {
public:
    static constexpr const char* kDefaultBackground = "Images/Bg/photo_bg_0";

    explicit GameBackground(GameUI& ui) : ui_(ui) {}

    // Runs each time a background is shown.
    std::function<void()> onShown;

    void SetBackground();
    void SetNormalLevelBG();
    // The same as the normal level's; the special level uses SetNormalLevelBG.
    void SetSpecailLevelBG();
    void SetRewardsLevelBG();
    // The sprite, or the default without one.
    void ApplyBackground(std::shared_ptr<engine::Sprite> sprite);
    void Stop();

private:
    void LoadLevelPhoto(bool withPreview);

    GameUI& ui_;
    engine::RoutineHandle backgroundRetryTask;
};

}  // namespace play
