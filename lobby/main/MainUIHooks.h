// What the lobby asks of screens that are built later: the settings, album,
// how-to-play and rating pop-ups and the store items of the shop tab. Each
// hook has a default that logs what would happen, so the lobby works on its
// own; the screens that own these fill them in when they land.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

class MainUI;

struct MainUIHooks {
    std::function<void()> openSettingUI;
    std::function<void()> openGalleryUI;
    std::function<void()> openIntroductionUI;
    std::function<void()> openRateUI;
    // Whether the rating record says it is a good time to ask.
    std::function<bool()> isGoodTimeForRate;
    // Fills the shop area's store layout with its items.
    std::function<void(engine::Node& storeLayout)> initStore;

    // The hooks in force; missing ones fall back to the logging defaults.
    static MainUIHooks& Get();
    // Back to the logging defaults (tests).
    static void Reset();
};
