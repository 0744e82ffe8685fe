// Pictures decoded ahead, a slice a frame, while the screen before the one
// that shows them is idle. A screen about to be opened asks for its art; the
// engine gives the queue a slice of decoding each frame; Sprites::Load takes a
// picture from here when it is asked for (finishing it at once if its slices
// are not all done), so what is drawn is the same as without the warm-up. A
// picture is held while the screen that asked for it is up, and let go
// kStepsAfterAsker slices after it went if the next screen did not take it
// (a hidden node's art); one asked for without a screen, after kHoldSteps.
// A screen that opens lets go at once, before it is built, of what was asked
// for any other screen (but one opening in the same frame).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteWarmup {
public:
    // About a millisecond of decoding on a desktop core, so a frame of play
    // that gives it a slice stays well inside its time.
    static constexpr long kPixelsPerStep = 100'000;
    static constexpr int kHoldSteps = 600;
    static constexpr int kStepsAfterAsker = 1;

    // Queues a sprite by its resource path ("Images/Common/panel_popup"),
    // unless it is queued; only PNG files qualify (not photos). A large
    // picture Sprites has already (shown by the screen before) is held here
    // until taken.
    // `wanted`, when given, tells whether the screen that asks is still up;
    // `forScreen` names the screen that will show it.
    static void Ask(std::string_view path, std::function<bool()> wanted = {}, std::string_view forScreen = {});
    // The screen named is opening: what was asked for another one goes.
    static void Opening(std::string_view screen);
    // Decodes about `pixels` of the queue.
    static void Step(long pixels = kPixelsPerStep);
    // The picture asked for under `path`, finished now if it is not yet, and
    // no longer held here; null if it was never asked for.
    static std::shared_ptr<Sprite> Take(std::string_view path);
    // Pictures asked for and not yet taken or let go.
    static int Waiting();
    static void Clear();
};

}  // namespace engine
