// The settings of the stand-in ad networks, read afresh for every load and
// every display so a test or a player can change them while the game runs.
//
//   "ads.mode"           "embedded" (default): a load fills after
//                        "ads.fill_seconds"; "http": the fill is asked of
//                        "ads.server_url" (a POST of {"network", "unit", "format"})
//   "ads.fill_seconds"   delay of an embedded fill, default 1
//   "ads.video_seconds"  length of the stand-in video, default 5
//   "ads.fail_loads"     every load fails (tests; a player who wants no ads)
//   "ads.fail_displays"  every display fails
//   "ads.revenue"        what an embedded impression pays, default 0.012
//   "ads.currency"       its currency, default "USD"
//   "ads.country_code"   the country the mediation network reports, default "US"
// Values out of range are logged and replaced by their defaults.
#pragma once

#include <string>

namespace platform {

struct AdNetworkSettings {
    static constexpr const char* kModeKey = "ads.mode";
    static constexpr const char* kServerUrlKey = "ads.server_url";
    static constexpr const char* kFillSecondsKey = "ads.fill_seconds";
    static constexpr const char* kVideoSecondsKey = "ads.video_seconds";
    static constexpr const char* kFailLoadsKey = "ads.fail_loads";
    static constexpr const char* kFailDisplaysKey = "ads.fail_displays";
    static constexpr const char* kRevenueKey = "ads.revenue";
    static constexpr const char* kCurrencyKey = "ads.currency";
    static constexpr const char* kCountryCodeKey = "ads.country_code";

    // Bounds of what a fill may say; an ad server's answer is held to them too.
    static constexpr double kMaxFillSeconds = 60;
    static constexpr double kMinVideoSeconds = 1;
    static constexpr double kMaxVideoSeconds = 60;
    static constexpr double kMaxRevenue = 100;

    enum class Mode { Embedded, Http };

    Mode mode = Mode::Embedded;
    std::string serverUrl;
    double fillSeconds = 1;
    double videoSeconds = 5;
    bool failLoads = false;
    bool failDisplays = false;
    double revenue = 0.012;
    std::string currency = "USD";
    std::string countryCode = "US";

    static AdNetworkSettings Read();

    // Three upper-case letters, as currency codes are.
    static bool IsCurrencyCode(const std::string& text);
};

}  // namespace platform
