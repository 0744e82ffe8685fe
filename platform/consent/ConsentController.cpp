#include "platform/consent/ConsentController.h"

#include "engine/base/Log.h"
#include "platform/consent/ConsentInformation.h"

namespace platform::consent {

void ConsentController::GatherConsent(Completion onComplete) {
    ConsentInformation::Update();
    engine::LogInfo(std::string("Consent: the status is ") + ToString(ConsentInformation::Status()));
    ConsentInformation::LoadAndShowConsentFormIfRequired([onComplete = std::move(onComplete)](const std::string& error) {
        if (!onComplete) return;
        if (error.empty()) {
            onComplete(std::nullopt);
        } else {
            onComplete(error);
        }
    });
}

bool ConsentController::CanRequestAds() const { return ConsentInformation::CanRequestAds(); }

bool ConsentController::ForNonGDPRUser() const {
    return ConsentInformation::Status() == ConsentStatus::NotRequired;
}

std::string ConsentController::ConsentStatusName() const { return ToString(ConsentInformation::Status()); }

}  // namespace platform::consent
