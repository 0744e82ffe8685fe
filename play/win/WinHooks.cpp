// Desktop defaults of the win screen's hooks; see WinHooks.h.
#include "play/win/WinHooks.h"

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "platform/gallery/PhotoGallery.h"
#include "ui/framework/UIManager.h"
#include "ui/views/AdLoadingUI.h"

namespace play {
namespace {

WinHooks Defaults() {
    WinHooks h;
    h.saveToGallery = [](std::shared_ptr<engine::Sprite> sprite, const std::string& name, WinHooks::Done done) {
        SavePhotoToGallery(sprite, name, done);
    };
    h.requestInterstitial = [] {};
    h.unlockSpecialLevel = [] { return 4; };
    h.nextLevelPhoto = []() -> PhotoPtr {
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

void SavePhotoToGallery(const std::shared_ptr<engine::Sprite>& sprite, const std::string& name,
                        const WinHooks::Done& done) {
    if (!sprite || !sprite->texture) {
        engine::LogWarning("No picture to save to the gallery");
        if (done) done(false);
        return;
    }
    platform::PhotoGallery::SaveTexture(*sprite->texture, name, "photo",
                                        [done](bool success, const std::string& message) {
                                            if (!success) engine::LogWarning("Gallery save failed: " + message);
                                            if (done) done(success);
                                        });
}

}  // namespace play
