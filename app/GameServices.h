// The outside services of one run and their desktop stand-ins, built by the
// start-up from the moment the data folder is the run's own, each handed what
// it uses, and destroyed in reverse order when the run ends: what a service
// knew goes with its object, so a next run in the same process (the tests
// boot many) starts from nothing the last one left.
#pragma once

#include <memory>

class AttributionAnswers;
class FirebaseManager;
class IStaticDelegate;
class FirebaseMessageManager;
class FirebaseRemoteConfigManager;
class SDKManager;

namespace platform {
class AdVideoPlayer;
class AnalyticsService;
class AppCore;
class AttributionSdk;
class MediationSdk;
class NotificationCenter;
class PushMessaging;
class RemoteConfigService;
class SocialSdk;
namespace consent {
class ConsentInformation;
}
namespace mobileads {
class MobileAds;
}
}  // namespace platform

namespace game {

class GameServices {
public:
    GameServices();
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

private:
    // In the order they come up; they go in reverse.
    std::unique_ptr<platform::AppCore> core_;
    std::unique_ptr<platform::AnalyticsService> analyticsService_;
    std::unique_ptr<IStaticDelegate> analyticsSinks_;
    std::unique_ptr<FirebaseManager> analytics_;
    std::unique_ptr<platform::SocialSdk> social_;
    std::unique_ptr<platform::AttributionSdk> attributionSdk_;
    std::unique_ptr<AttributionAnswers> attribution_;
    std::unique_ptr<platform::RemoteConfigService> remoteConfigService_;
    std::unique_ptr<FirebaseRemoteConfigManager> remoteConfig_;
    std::unique_ptr<platform::NotificationCenter> notifications_;
    std::unique_ptr<platform::PushMessaging> pushMessaging_;
    std::unique_ptr<FirebaseMessageManager> messaging_;
    std::unique_ptr<platform::consent::ConsentInformation> consent_;
    std::unique_ptr<platform::AdVideoPlayer> adVideo_;
    std::unique_ptr<platform::mobileads::MobileAds> mobileAds_;
    std::unique_ptr<platform::MediationSdk> mediation_;
    std::unique_ptr<SDKManager> hub_;
};

}  // namespace game
