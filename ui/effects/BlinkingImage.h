// An image that blinks: while blinking, an alpha of exactly 0 becomes 1 and
// an alpha of exactly 1 becomes 0 every half second of game time. Any other
// alpha, or no image at all, is left as it is and the blink waits on.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class BlinkingImage : public engine::Cloneable<BlinkingImage> {
public:
    static constexpr float kBlinkSeconds = 0.5f;

    // Its own image, taken when it wakes.
    engine::Handle<engine::Image> image;
    bool blink = false;

    // Nothing when already blinking.
    void StartBlinking();
    // Stops, leaving the image shown (alpha 1) or hidden (alpha 0).
    void StopBlinking(bool show);

protected:
    void OnWake() override;

private:
    engine::Routine Blink();
};
