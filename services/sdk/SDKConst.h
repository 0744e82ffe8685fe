// Names and keys the service layer shares. Keys of outside services are
// settings ("_secret" ones are never logged); the remote-configuration keys
// are the names the server uses.
#pragma once

#include <string>

class SDKConst {
public:
    static constexpr const char* APP_NAME = "Vorn Tessel Bright Muse";

    // ---- attribution ----
    static constexpr const char* kAppsFlyerKeySetting = "attribution.dev_key_secret";
    static constexpr const char* kAppsFlyerLinkIdSetting = "attribution.invite_template_id";
    static std::string SDK_APPSFLYER_KEY();
    static std::string SDK_APPSFLYER_LINKID();
    static constexpr const char* SDK_APPSFLYER_IOS_APPID = "";

    // ---- remote-configuration keys ----
    static constexpr const char* REMOTE_SHOW_INTERSTITIAL_COMPLETED_LEVEL = "show_interads_level";
    static constexpr const char* REMOTE_ADMOB_INTER_RATE = "AdInterRate";
    static constexpr const char* REMOTE_PLAY_MAX_ADS = "play_ads_ab";
    static constexpr const char* REMOTE_AF_LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* REMOTE_AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* REMOTE_AF_TUTORIAL_COMPLETED = "af_tutorial_completed";
    static constexpr const char* REMOTE_TIME_UNIT = "time_unit_ab";
    static constexpr const char* REMOTE_ASSET_BUNDLE_VERSION = "asset_bundle_version_ab";
};
