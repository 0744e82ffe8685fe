// What the win screen asks of services that are not built yet or live above
// it (the ads hub, the device gallery, the game manager). Each hook has a
// desktop default, so the screen works on its own; the owners fill them in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/data/Photo.h"
#include "engine/render/Sprite.h"

namespace play {

struct WinHooks {
    using Done = std::function<void(bool success)>;

    // Saves the picture into the device gallery under `name`; `done` reports once.
    std::function<void(std::shared_ptr<engine::Sprite> sprite, const std::string& name, Done done)> saveToGallery;
    // The lobby runs its after-game checks on the next opening.
    std::function<void()> requestInterstitial;
    // The level whose win unlocks the special topics.
    std::function<int()> unlockSpecialLevel;
    // The photo of the next normal level.
    std::function<PhotoPtr()> nextLevelPhoto;

    // The hooks in force; missing ones fall back to the defaults.
    static WinHooks& Get();
    // Back to the defaults (tests).
    static void Reset();
};

// The desktop gallery: the sprite's whole texture as a PNG in the album folder.
void SavePhotoToGallery(const std::shared_ptr<engine::Sprite>& sprite, const std::string& name,
                        const WinHooks::Done& done);

}  // namespace play
