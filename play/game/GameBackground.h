// The level photo behind the board: loaded when the network is reachable
// (retried every 2 s while it is not), the packed default when none arrives;
// on a reward level the reward-level offer opens once. The loading panel
// closes once a background is shown.
#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "core/data/Photo.h"
#include "engine/runtime/RoutineHandle.h"
#include "play/game/ScreenParts.h"

namespace engine {
struct Sprite;
}

namespace play {

class GameBackground {
public:
    static constexpr const char* kDefaultBackground = "Images/Bg/photo_bg_0";

    // What the background reads of the level.
    struct Level {
        // A reward level (its offer opens once).
        std::function<bool()> rewards;
        // The level's photo, or null.
        std::function<PhotoPtr()> photo;
    };

    GameBackground(ScreenParts parts, Level level) : parts_(std::move(parts)), level_(std::move(level)) {}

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

    ScreenParts parts_;
    Level level_;
    LifeToken life_;
    engine::RoutineHandle backgroundRetryTask;
};

}  // namespace play
