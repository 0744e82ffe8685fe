// Stand-in for the countdown label of the UI layer until it lands: shows whole
// seconds left as "mm:ss" on its node's Text, counts down by frame time while
// running, calls onUpdate each frame and onEnd once at zero.
#pragma once
#include <functional>

#include "engine/scene/Cloneable.h"

namespace play::pending {

class PendingTextTimer : public engine::Cloneable<PendingTextTimer> {
public:
    std::function<void()> onEnd;
    std::function<void()> onUpdate;

    void setTimeBySeconds(float seconds);
    void startTimingBySeconds(float seconds);
    void stopTiming();
    float SecondsLeft() const { return seconds_; }
    bool Running() const { return running_; }

protected:
    void OnUpdate() override;

private:
    void Show();
    float seconds_ = 0;
    bool running_ = false;
};

}  // namespace play::pending
