// The panel over the game screen while the level photo loads: a how-to-play
// card with one random prop tip and one random path example, "Loading" dots
// every 0.4 s, closing at the first tick from the third on at which its owner
// has reported loading finished; it times out at the 500th tick.
#pragma once
#include <functional>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace play {

class GameLoadingUI : public engine::Cloneable<GameLoadingUI> {
public:
    bool isLoadingFinish = false;
    engine::Handle<engine::Text> loadingText;
    int dotCount = 0;
    engine::RoutineHandle loadingAniTask;
    // Whether the network is up; the panel waits while it is down.
    std::function<bool()> networkReachable;

    void Show(std::function<void(bool timedOut)> callback);
    void StopLoadingAnim() { isLoadingFinish = true; }
    // One tick; true when the panel closed.
    bool StartLoadingAnim();
    void Close();
    engine::Node& root() const { return GetNode(); }

private:
    std::function<void(bool)> _callback;
};

}  // namespace play
