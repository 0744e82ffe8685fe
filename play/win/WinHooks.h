// What the win screen asks of pieces that live above it (the game manager).
// Each hook has a desktop default, so the screen works on its own; the owners
// fill them in. The device gallery is the one saver in core/gallery.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/data/Photo.h"
#include "engine/render/Sprite.h"

namespace play {

struct WinHooks {
    // The level whose win unlocks the special topics.
    std::function<int()> unlockSpecialLevel;
    // The photo of the next normal level.
    std::function<PhotoPtr()> nextLevelPhoto;

    // The hooks in force; missing ones fall back to the defaults.
    static WinHooks& Get();
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace play
