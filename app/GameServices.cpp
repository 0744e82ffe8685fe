/*
 * Builds the run's service objects in one go and takes them down again. The class only owns them:
 * it offers no access to them. GameApp::Start creates it once the data folder is locked, and
 * ~GameApp drops it after the screens are unloaded but before the engine and the preferences store
 * are closed.
 */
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
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/IStaticDelegate.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/common/ServiceClock.h"
#include "services/common/ServiceStore.h"
#include "services/messaging/FirebaseMessageManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/sdk/SDKManager.h"

namespace game {

// Members are initialised in the order the header declares them, whatever the order here, so a
// service that has to come up earlier must be moved there too. Start runs this before it loads the
// settings and opens the preferences store.
GameServices::GameServices()
    : core_(std::make_unique<platform::AppCore>()),
      analyticsService_(std::make_unique<platform::AnalyticsService>()),
      analyticsSinks_(std::make_unique<IStaticDelegate>()),
      analytics_(std::make_unique<FirebaseManager>(DeviceAnalytics())),
      social_(std::make_unique<platform::SocialSdk>()),
      attributionSdk_(std::make_unique<platform::AttributionSdk>()),
      attribution_(std::make_unique<AttributionAnswers>()),
      remoteConfigService_(std::make_unique<platform::RemoteConfigService>()),
      remoteConfig_(std::make_unique<FirebaseRemoteConfigManager>()),
      notifications_(std::make_unique<platform::NotificationCenter>()),
      pushMessaging_(std::make_unique<platform::PushMessaging>()),
      messaging_(std::make_unique<FirebaseMessageManager>()),
      consent_(std::make_unique<platform::consent::ConsentInformation>()),
      adVideo_(std::make_unique<platform::AdVideoPlayer>()),
      mobileAds_(std::make_unique<platform::mobileads::MobileAds>()),
      mediation_(std::make_unique<platform::MediationSdk>()),
      hub_(std::make_unique<SDKManager>(PreferencesStore(), DeviceClock())) {}

// Defaulted here and not in the header, because unique_ptr needs the complete types to delete them
// and the header only declares them. hub_ goes first, core_ last.
GameServices::~GameServices() = default;

}  // namespace game
