// The run-wide game manager: opens the first view and starts the music once,
// plays the click of every pressed button, quits on Back, carries the counters
// that several screens share, and picks the photo of the next normal level and
// of the next reward level. It opens screens, so it sits above the screens'
// framework rather than in the core beneath it.
#pragma once

#include <functional>
#include <memory>

#include "core/base/vorn3d/TarnSingleton.h"
#include "core/data/Photo.h"
#include "engine/render/Sprite.h"

namespace Vorn3D {

class GameManager : public TarnSingleton<GameManager> {
public:
    bool init = false;
    int gameNum = 0;
    bool showInterstitial = false;
    int StoreFreeCoinUsed = 0;
    int StoreFreeGemUsed = 0;
    int UnlockSpecailLevel = 4;

    // Once per run: the lobby view and the music.
    void Init();

    PhotoPtr GetNextLevelPhoto();
    PhotoPtr GetNextRewardsLevelPhoto();
    // Counts a repeated photo under "ph_repeat_used", with an event at the milestones.
    void StaticRepeatLogEvent();

    void SetBackground(std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    void SetRewardsBackground(std::function<void(PhotoPtr, std::shared_ptr<engine::Sprite>)> callback);

    // Where Back goes; quitting the application by default, a test can watch it.
    static std::function<void()> quitApplication;

protected:
    void OnUpdate() override;

private:
    PhotoPtr NextOfCategory(PhotoCategory category);
};

}  // namespace Vorn3D
