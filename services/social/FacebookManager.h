// The social SDK's wrapper: initialises the SDK and reports app activation,
// at the consent step and again on every return to the foreground.
#pragma once

#include <string>

#include "core/base/Singleton.h"

class FacebookManager : public Pavane::Quillet::Base::Singleton<FacebookManager> {
public:
    // Reports app activation, initialising the SDK first when it is not.
    void Init();
    // A return from the background (paused false) does what Init does.
    void OnApplicationPause(bool paused) override;

    // Offered app events; none checks that the SDK is initialised.
    void LogCompletedRegistrationEvent(const std::string& registrationMethod);
    void LogAchievedLevelEvent(const std::string& level);
    void LogUnlockedAchievementEvent(const std::string& description);
};
