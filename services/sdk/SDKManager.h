// The static hub between the game and its outside services: the ad-network
// choice that remote configuration makes, and the attribution callbacks that
// carry conversion data and invite links into the profile.
#pragma once

#include <string>

class SDKManager {
public:
    // True: the mediation network; false: the mobile-ads network.
    static inline bool playMaxAds = false;

    // 1 selects the mediation network, any other value the mobile-ads network.
    static void SetPlayMaxAds(int b);
    static bool PlayMaxAds() { return playMaxAds; }

    // Hands the two callbacks below to the attribution wrapper.
    static void InitAppsFlyerCallBack();
    static void StartAFSDK(bool forNonGDPRUser);
    // The install counts as normal (organic or from the two named sources).
    static void AppsFlyerConversionDataCallBack(bool normalPlayer, const std::string& referUser);
    static void AppsFlyerLinkCallBack(const std::string& info);
    static void AppsFlyerGenerateInviteLink(const std::string& userName, const std::string& userID);

    // A fresh run: the mobile-ads network.
    static void Reset() { playMaxAds = false; }
};
