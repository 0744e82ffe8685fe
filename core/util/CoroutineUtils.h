// Ready-made routines: run routines one after another on a host, wait, delay
// an action, run an action then wait a frame, and count a number up on a label.
// Each answers a routine for the caller to start; each checks after every wait
// that what it works on is still alive.
#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Pavane::Quillet::Util {

class CoroutineUtils {
public:
    // Starts each routine on the host in turn and waits for it to end; ends
    // after the last (at once for an empty list), or when the host is gone.
    static engine::Routine Chain(engine::Component& host, std::vector<engine::Routine> routines);
    static engine::Routine DelaySeconds(std::function<void()> action, float delay);
    static engine::Routine WaitForSeconds(float time);
    // The action runs in the routine's first step, then one frame passes.
    static engine::Routine Do(std::function<void()> action);
    // Shows the number running linearly from current to target over 3 seconds
    // of game time (cash: score / 100 with two decimals), with the label's node
    // scaled up to 1.5 while it runs and back to 1 after.
    static engine::Routine CountUpToTarget(engine::Text& text, int currentDisplayScore, int targetScore, bool isCash);

    // The label text of one step: "123.45" for cash 12345, "300" otherwise.
    static std::string FormatScore(int score, bool isCash);
};

}  // namespace Pavane::Quillet::Util
