// The hub's constants that the ad requests use. The ad unit ids, the
// mediation SDK key and the test devices are settings ("sdk.*"); the key is a
// "_secret" setting and never reaches the log.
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

    // The remote configuration key that picks the network (1 = mediation).
    static constexpr const char* REMOTE_PLAY_MAX_ADS = "play_ads_ab";
    // Every mobile-ads request carries this one keyword.
    static constexpr const char* ADMOB_REQUEST_KEYWORD = "tarn-admob-sample";

    static std::string SDK_MAX_KEY();
    static std::string SDK_MAX_AD_UNIT_ID_REWARDED();
    static std::string SDK_ADMOB_AD_UNIT_ID_REWARDED();
    static std::vector<std::string> SDK_ADMOB_TEST_DEVICE_IDS();
};
