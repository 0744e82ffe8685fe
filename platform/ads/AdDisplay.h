// Shows one filled ad through the video player and turns what the player
// reports into a network's display events, each at most once. A display that
// cannot happen ("ads.fail_displays", no player) fails in the next frame.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdFill.h"

namespace platform {

struct AdDisplayEvents {
    std::function<void()> displayed;
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> hidden;
    std::function<void(const std::string& error)> failed;
};

void PlayAd(const AdFill& fill, AdDisplayEvents events);

}  // namespace platform
