#include "app/GameServices.h"

#include "platform/ads/AdVideo.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/MobileAdsSdk.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/appcore/AppCore.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/messaging/PushMessaging.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/social/SocialSdk.h"
#include "services/analytics/FirebaseManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/messaging/FirebaseMessageManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/sdk/SDKManager.h"

namespace game {

void ResetAds() {
    SDKManager::Reset();
    platform::MediationSdk::Reset();
    platform::mobileads::MobileAds::Reset();
    platform::AdVideoPlayer::Set({});
    platform::consent::ConsentInformation::Reset();
}

GameServices::GameServices()
    : core_([] {
          platform::AnalyticsService::Reset();
          platform::AppCore::Reset();
      }),
      analytics_([] { FirebaseManager::Reset(); }),
      social_([] { platform::SocialSdk::Reset(); }),
      attribution_([] {
          AppsFlyerManager::ResetStatics();
          platform::AttributionSdk::Reset();
      }),
      remoteConfig_([] {
          FirebaseRemoteConfigManager::Reset();
          platform::RemoteConfigService::Reset();
      }),
      messaging_([] {
          FirebaseMessageManager::Reset();
          platform::PushMessaging::Reset();
          platform::NotificationCenter::Reset();
      }),
      ads_([] { ResetAds(); }) {}

}  // namespace game
