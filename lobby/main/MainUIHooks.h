// What the lobby asks of screens that are built later: the settings, album,
// how-to-play and rating pop-ups, the store items of the shop tab, the
// special topics with their filters, previews and guide. Each hook has a
// default that logs what would happen, so the lobby works on its own; the
// screens that own these fill them in when they land.
#pragma once

#include <functional>
#include <string>

#include "core/base/KeyValuesUpdate.h"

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
    // The special area: topic boxes, my topics, the guide check.
    std::function<void(MainUI& lobby)> showSpecailBox;
    std::function<void(MainUI& lobby)> showMyTopic;
    std::function<void(MainUI& lobby)> checkGuide;
    // MAIN_OPTIONS and SUB_OPTIONS: the filter state and its bar.
    std::function<void(MainUI& lobby, const KeyValuesUpdate& message)> onOptionsMessage;
    // Taps in the special area and its preview pop-up, by node path.
    std::function<void(MainUI& lobby, const std::string& path)> onSpecailAreaButton;

    // The hooks in force; missing ones fall back to the logging defaults.
    static MainUIHooks& Get();
    // Back to the logging defaults (tests).
    static void Reset();
};
