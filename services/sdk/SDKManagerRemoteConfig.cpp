// The remote configuration's door to the hub's network choice.
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/sdk/SDKManager.h"

void FirebaseRemoteConfigManager::ApplyAdNetwork(int playAdsAB) { SDKManager::SetPlayMaxAds(playAdsAB); }

int FirebaseRemoteConfigManager::AdNetworkInForce() { return SDKManager::PlayMaxAds() ? 1 : 0; }
