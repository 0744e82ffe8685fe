/*
 * Passes app activation and three app events on to the social SDK. Init chooses between activating
 * at once and initialising first, and a resume goes through the same choice, so repeated calls
 * only activate once the SDK reports itself initialised.
 */
#include "services/social/FacebookManager.h"

#include "platform/social/SocialSdk.h"

using platform::SocialSdk;

void FacebookManager::Init() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
    } else {
        // Activation is handed over as the callback rather than called on the next line, so the
        // SDK runs it as part of its own initialisation.
        SocialSdk::Init([] { SocialSdk::ActivateApp(); });
    }
}

void FacebookManager::OnApplicationPause(bool paused) {
    if (!paused) Init();
}

void FacebookManager::LogCompletedRegistrationEvent(const std::string& registrationMethod) {
    SocialSdk::LogAppEvent("fb_mobile_complete_registration", std::nullopt, {{"fb_registration_method", registrationMethod}});
}

void FacebookManager::LogAchievedLevelEvent(const std::string& level) {
    SocialSdk::LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", level}});
}

void FacebookManager::LogUnlockedAchievementEvent(const std::string& description) {
    SocialSdk::LogAppEvent("fb_mobile_achievement_unlocked", std::nullopt, {{"fb_description", description}});
}
