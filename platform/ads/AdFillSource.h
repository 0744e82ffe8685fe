// Where a load of the stand-in networks gets its ad. Embedded: a fill made on
// the device after the fill delay. HTTP: a POST of
//   {"network": "max", "unit": "<ad unit id>", "format": "REWARDED"}
// to the ad server, whose answer is either
//   {"fill": true, "network": "Pangle", "network_placement": "p1",
//    "revenue": 0.02, "currency": "EUR", "seconds": 6}     (every field but "fill" optional)
// or {"fill": false, "error": "no fill"}; any other status or body is a failed load.
// "ads.fail_loads" fails every load without asking anyone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdFill.h"
#include "platform/ads/AdNetworkSettings.h"

namespace engine {
class HttpClient;
}

namespace platform {

class AdFillSource {
public:
    // The longest answer an ad server may give.
    static constexpr std::size_t kMaxAnswerBytes = 16 * 1024;
    static constexpr double kAnswerSeconds = 10;

    // The fill, or null with the reason.
    using Done = std::function<void(const AdFill* fill, const std::string& error)>;

    // Answers in a later frame, never inside this call. The answer comes only
    // while the returned ticket is held: dropping it cancels the request.
    [[nodiscard]] static std::shared_ptr<void> Request(const std::string& network, const std::string& unit,
                                                       const std::string& format, Done done);

    // An ad server's answer; bad fields are logged and take the settings' values.
    static std::optional<AdFill> ParseAnswer(std::string_view body, const AdNetworkSettings& settings,
                                             std::string& error);

    // The client HTTP mode posts through; null means engine::HttpClient::Shared().
    static void UseHttpClient(engine::HttpClient* client);
};

}  // namespace platform
