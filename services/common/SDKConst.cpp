#include "services/common/SDKConst.h"

#include "engine/storage/Settings.h"

std::string SDKConst::SDK_MAX_KEY() { return engine::Settings::GetString(kMaxKeySetting); }

std::string SDKConst::SDK_MAX_AD_UNIT_ID_REWARDED() { return engine::Settings::GetString(kMaxRewardedUnitSetting); }

std::string SDKConst::SDK_ADMOB_AD_UNIT_ID_REWARDED() {
    return engine::Settings::GetString(kAdmobRewardedUnitSetting);
}

std::vector<std::string> SDKConst::SDK_ADMOB_TEST_DEVICE_IDS() {
    std::vector<std::string> ids;
    const std::string list = engine::Settings::GetString(kAdmobTestDevicesSetting);
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (end > start) ids.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

std::string SDKConst::SDK_APPSFLYER_KEY() { return engine::Settings::GetString(kAppsFlyerKeySetting); }

std::string SDKConst::SDK_APPSFLYER_LINKID() { return engine::Settings::GetString(kAppsFlyerLinkIdSetting); }

std::string SDKConst::privacyPolicyPage() { return engine::Settings::GetString(kPrivacyPolicySetting); }

std::string SDKConst::supportEmail() { return engine::Settings::GetString(kSupportEmailSetting); }

std::string SDKConst::storePage() { return engine::Settings::GetString(kStorePageSetting); }
