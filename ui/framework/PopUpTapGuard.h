// A pop-up that opens on its own (a countdown ran out, a flight landed) may
// open under a finger that was on its way to the screen before it: for a
// moment a transparent cover over the pop-up takes those taps, so a button
// that sits where the old one was is not pressed before it can be read.
#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {
class Node;
}

class PopUpTapGuard : public engine::Cloneable<PopUpTapGuard> {
public:
    static constexpr const char* kNodeName = "TapGuard";
    static constexpr double kSeconds = 0.25;

    // Covers the pop-up's root unless it opens in answer to the player's own
    // tap (inside the pointer dispatch), which the player expects to see.
    static void CoverIfUnasked(engine::Node& popUpRoot);
    // The cover, without the check.
    static void Cover(engine::Node& popUpRoot);

protected:
    void OnEnable() override;
};
