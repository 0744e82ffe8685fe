// Names and keys the service layer shares. Keys of outside services are
// settings ("_secret" ones are never logged): the ad unit ids, the mediation
// SDK key and the test devices ("sdk.*"), the attribution key and invite
// template ("attribution.*"), and the outbound links: the privacy page, the
// support mail address and the store page ("links.*"). The remote-configuration
// keys are the names the server uses.
#pragma once

#include <string>
#include <vector>

struct SDKConst {
    static constexpr const char* APP_NAME = "Vorn Tessel Bright Muse";

    // Settings keys.
    static constexpr const char* kMaxKeySetting = "sdk.max_key_secret";
    static constexpr const char* kMaxRewardedUnitSetting = "sdk.max_rewarded_unit_id";
    static constexpr const char* kAdmobRewardedUnitSetting = "sdk.admob_rewarded_unit_id";
    // Comma-separated.
    static constexpr const char* kAdmobTestDevicesSetting = "sdk.admob_test_device_ids";
    static constexpr const char* kPrivacyPolicySetting = "links.privacy_policy_url";
    static constexpr const char* kSupportEmailSetting = "links.support_email";
    static constexpr const char* kStorePageSetting = "links.store_url";

    // ---- attribution ----
    static constexpr const char* kAppsFlyerKeySetting = "attribution.dev_key_secret";
    static constexpr const char* kAppsFlyerLinkIdSetting = "attribution.invite_template_id";
    static std::string SDK_APPSFLYER_KEY();
    static std::string SDK_APPSFLYER_LINKID();
    static constexpr const char* SDK_APPSFLYER_IOS_APPID = "";

    // ---- remote-configuration keys ----
    static constexpr const char* REMOTE_SHOW_INTERSTITIAL_COMPLETED_LEVEL = "show_interads_level";
    static constexpr const char* REMOTE_ADMOB_INTER_RATE = "AdInterRate";
    // Picks the network (1 = mediation).
    static constexpr const char* REMOTE_PLAY_MAX_ADS = "play_ads_ab";
    static constexpr const char* REMOTE_AF_LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* REMOTE_AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* REMOTE_AF_TUTORIAL_COMPLETED = "af_tutorial_completed";
    static constexpr const char* REMOTE_TIME_UNIT = "time_unit_ab";
    static constexpr const char* REMOTE_ASSET_BUNDLE_VERSION = "asset_bundle_version_ab";
    // Every mobile-ads request carries this one keyword.
    static constexpr const char* ADMOB_REQUEST_KEYWORD = "tarn-admob-sample";

    static std::string SDK_MAX_KEY();
    static std::string SDK_MAX_AD_UNIT_ID_REWARDED();
    static std::string SDK_ADMOB_AD_UNIT_ID_REWARDED();
    static std::vector<std::string> SDK_ADMOB_TEST_DEVICE_IDS();

    // The outbound links; empty when no settings layer gives one.
    static std::string privacyPolicyPage();
    static std::string supportEmail();
    static std::string storePage();
};
