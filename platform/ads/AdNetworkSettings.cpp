/*
 * Builds one checked snapshot of the stored "ads.*" values. Numbers must pass a range check, and
 * the mode and currency have checks of their own; a value that does not pass is logged and
 * replaced, so a caller learns of it only from the log. Nothing is kept between calls.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace platform {
namespace {

// Both ends are allowed, while NaN and infinity are refused. With a range of 0 to 60 and a
// fallback of 1, a stored 60 is kept and 61 gives 1. The fallback is returned unchecked, so it
// must itself lie in the range.
double Bounded(const char* key, double fallback, double low, double high) {
    const double value = engine::Settings::GetDouble(key, fallback);
    if (std::isfinite(value) && value >= low && value <= high) return value;
    engine::LogError(std::string("Ads: the setting ") + key + " is out of range; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

bool AdNetworkSettings::IsCurrencyCode(const std::string& text) {
    if (text.size() != 3) return false;
    for (char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

AdNetworkSettings AdNetworkSettings::Read() {
    using engine::Settings;
    AdNetworkSettings s;
    const std::string mode = Settings::GetString(kModeKey, "embedded");
    if (mode == "http") {
        s.mode = Mode::Http;
    } else if (mode != "embedded") {
        engine::LogError("Ads: unknown mode \"" + mode + "\"; filling ads on the device");
    }
    s.serverUrl = Settings::GetString(kServerUrlKey);
    // After this step Mode::Http implies a non-empty URL, so code that sees that mode need not
    // test for one.
    if (s.mode == Mode::Http && s.serverUrl.empty()) {
        engine::LogError(std::string("Ads: HTTP mode without ") + kServerUrlKey + "; filling ads on the device");
        s.mode = Mode::Embedded;
    }
    s.fillSeconds = Bounded(kFillSecondsKey, 1, 0, kMaxFillSeconds);
    s.videoSeconds = Bounded(kVideoSecondsKey, 5, kMinVideoSeconds, kMaxVideoSeconds);
    s.failLoads = Settings::GetBool(kFailLoadsKey, false);
    s.failDisplays = Settings::GetBool(kFailDisplaysKey, false);
    s.revenue = Bounded(kRevenueKey, 0.012, 0, kMaxRevenue);
    s.currency = Settings::GetString(kCurrencyKey, "USD");
    if (!IsCurrencyCode(s.currency)) {
        engine::LogError(std::string("Ads: the setting ") + kCurrencyKey + " is not a currency code; using USD");
        s.currency = "USD";
    }
    s.countryCode = Settings::GetString(kCountryCodeKey, "US");
    return s;
}

}  // namespace platform
