// The outside services of one run, held by the start-up from the moment the
// data folder is the run's own and let go in reverse order when the run ends:
// each hold returns its service, with its desktop stand-in, to the state a
// fresh run finds, so a next run in the same process (the tests boot many)
// starts from nothing the last one left.
#pragma once

#include <functional>
#include <memory>

class AttributionAnswers;
class FirebaseManager;
class IStaticDelegate;
class FirebaseMessageManager;
class FirebaseRemoteConfigManager;
class SDKManager;

namespace platform {
class AnalyticsService;
class AppCore;
class AttributionSdk;
class NotificationCenter;
class PushMessaging;
class RemoteConfigService;
class SocialSdk;
}  // namespace platform

namespace game {

// The ad networks' stand-ins and the consent, as a fresh run finds them.
void ResetAds();

class GameServices {
public:
    GameServices();
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

private:
    // One service's hold for the run.
    class Hold {
    public:
        explicit Hold(std::function<void()> release) : release_(std::move(release)) {}
        ~Hold() {
            if (release_) release_();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        std::function<void()> release_;
    };

    // In the order they come up; they go in reverse. The desktop stand-ins
    // still class-wide have holds that return them to a fresh run's state.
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
    Hold ads_;
    std::unique_ptr<SDKManager> hub_;
};

}  // namespace game
