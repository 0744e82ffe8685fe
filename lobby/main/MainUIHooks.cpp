// Logging defaults of the lobby's hooks; see MainUIHooks.h.
#include "lobby/main/MainUIHooks.h"

#include "engine/base/Log.h"

namespace {

std::function<void()> WouldOpen(const char* screen) {
    return [screen] { engine::LogInfo(std::string(screen) + " would open"); };
}

MainUIHooks Defaults() {
    MainUIHooks h;
    h.openSettingUI = WouldOpen("SettingUI");
    h.openGalleryUI = WouldOpen("GalleryUI");
    h.openIntroductionUI = WouldOpen("IntroductionUI");
    h.openRateUI = WouldOpen("RateUI");
    // No rating record yet: never a good time.
    h.isGoodTimeForRate = [] { return false; };
    h.initStore = [](engine::Node&) { engine::LogInfo("The store items would be listed"); };
    return h;
}

}  // namespace

MainUIHooks& MainUIHooks::Get() {
    static MainUIHooks hooks = Defaults();
    return hooks;
}

void MainUIHooks::Reset() { Get() = Defaults(); }
