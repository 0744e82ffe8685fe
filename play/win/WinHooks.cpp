// Desktop defaults of the win screen's hooks; see WinHooks.h.
#include "play/win/WinHooks.h"

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/views/AdLoadingUI.h"

namespace play {
namespace {

WinHooks Defaults() {
    WinHooks h;
    h.unlockSpecialLevel = [] { return 4; };
    h.nextLevelPhoto = []() -> PhotoPtr {
        // Looked up at each call, so a manager hook filled in later still counts; while it is
        // empty the answer is null.
        return UIManager::hooks.getNextLevelPhoto ? UIManager::hooks.getNextLevelPhoto() : nullptr;
    };
    return h;
}

}  // namespace

WinHooks& WinHooks::Get() {
    static WinHooks hooks = Defaults();
    return hooks;
}

void WinHooks::Reset() { Get() = Defaults(); }

}  // namespace play
