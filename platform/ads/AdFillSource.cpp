// The embedded fill, the ad server's fill and the checks on its answer.
#include "platform/ads/AdFillSource.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "platform/ads/AdClock.h"

namespace platform {
namespace {

// Not owned: a client set here has to outlive the requests sent through it. While it is null,
// requests use the shared client.
engine::HttpClient* client = nullptr;

// Holds what a request has in flight; going away stops it.
struct Ticket {
    engine::RoutineHandle later;
    engine::HttpHandle http;
    ~Ticket() {
        later.Stop();
        http.Abort();
    }
};

// Network and placement keep AdFill's own defaults, as the settings supply only the revenue, the
// currency and the length.
AdFill EmbeddedFill(const AdNetworkSettings& settings) {
    AdFill fill;
    fill.revenue = settings.revenue;
    fill.currency = settings.currency;
    fill.videoSeconds = settings.videoSeconds;
    return fill;
}

// A name the networks pass on to analytics: short, printable, no markup.
bool IsPlainName(const std::string& text) {
    if (text.empty() || text.size() > 64) return false;
    // The test goes byte by byte, so any character outside ASCII fails, an accented letter in
    // UTF-8 included.
    for (unsigned char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// A missing key keeps the value already in `into` silently, and a bad one keeps it with a warning.
// Neither makes the whole answer fail.
void TakeName(const nlohmann::json& answer, const char* key, std::string& into) {
    auto it = answer.find(key);
    if (it == answer.end()) return;
    if (it->is_string() && IsPlainName(it->get<std::string>())) {
        into = it->get<std::string>();
    } else {
        engine::LogWarning(std::string("Ads: the ad server's \"") + key + "\" is not a plain name; ignored");
    }
}

void TakeNumber(const nlohmann::json& answer, const char* key, double low, double high, double& into) {
    auto it = answer.find(key);
    if (it == answer.end()) return;
    // Anything that is not a number becomes NAN, so the finite check below refuses it together
    // with values out of range. Both bounds are allowed values.
    const double value = it->is_number() ? it->get<double>() : NAN;
    if (std::isfinite(value) && value >= low && value <= high) {
        into = value;
    } else {
        engine::LogWarning(std::string("Ads: the ad server's \"") + key + "\" is out of range; ignored");
    }
}

}  // namespace

void AdFillSource::UseHttpClient(engine::HttpClient* c) { client = c; }

// Gives a fill, or nothing with the reason in `error`. Only the size, the JSON object and its
// "fill" flag can refuse an answer; a bad optional field falls back to the settings.
std::optional<AdFill> AdFillSource::ParseAnswer(std::string_view body, const AdNetworkSettings& settings,
                                                std::string& error) {
    if (body.size() > kMaxAnswerBytes) {
        error = "the ad server's answer is too long";
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check turns into an error.
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        error = "the ad server's answer is not a JSON object";
        return std::nullopt;
    }
    const auto fill = answer.find("fill");
    // Has to be a real JSON boolean: 1 or "true" is refused.
    if (fill == answer.end() || !fill->is_boolean()) {
        error = "the ad server's answer has no \"fill\"";
        return std::nullopt;
    }
    if (!fill->get<bool>()) {
        const auto reason = answer.find("error");
        error = "no fill";
        // The server's reason is added only when it is a plain name: {"fill": false, "error": "no
        // budget"} gives "no fill: no budget", and anything else leaves "no fill".
        if (reason != answer.end() && reason->is_string() && IsPlainName(reason->get<std::string>()))
            error += ": " + reason->get<std::string>();
        return std::nullopt;
    }
    // Starts from the embedded fill, so every field the server leaves out has a usable value;
    // {"fill": true} alone gives the embedded fill unchanged.
    AdFill result = EmbeddedFill(settings);
    TakeName(answer, "network", result.network);
    TakeName(answer, "network_placement", result.networkPlacement);
    TakeNumber(answer, "revenue", 0, AdNetworkSettings::kMaxRevenue, result.revenue);
    TakeNumber(answer, "seconds", AdNetworkSettings::kMinVideoSeconds, AdNetworkSettings::kMaxVideoSeconds,
               result.videoSeconds);
    if (auto it = answer.find("currency"); it != answer.end()) {
        if (it->is_string() && AdNetworkSettings::IsCurrencyCode(it->get<std::string>())) {
            result.currency = it->get<std::string>();
        } else {
            engine::LogWarning("Ads: the ad server's \"currency\" is not a currency code; ignored");
        }
    }
    return result;
}

// The caller has to keep the returned ticket for as long as it wants the answer: letting go of it
// stops the timer or the HTTP request, and `done` is then not called. The settings are read once
// here, so the answer is checked against those in force when the request was made.
std::shared_ptr<void> AdFillSource::Request(const std::string& network, const std::string& unit,
                                            const std::string& format, Done done) {
    const AdNetworkSettings settings = AdNetworkSettings::Read();
    auto ticket = std::make_shared<Ticket>();
    // Weak on purpose: the ticket holds the handles of the pending work, so a callback owning the
    // ticket could keep it alive after the caller let go. The expired check also stops an answer
    // that arrives after that.
    std::weak_ptr<Ticket> weak = ticket;
    auto answer = [weak, done = std::move(done)](const AdFill* fill, const std::string& error) {
        if (weak.expired()) return;
        done(fill, error);
    };
    if (settings.failLoads) {
        ticket->later = After(0, [answer] { answer(nullptr, "loads are switched off (ads.fail_loads)"); });
        return ticket;
    }
    if (settings.mode == AdNetworkSettings::Mode::Embedded) {
        // The wait stands in for the time a network takes to fill. Without a live engine After
        // drops the call, and `done` never runs.
        ticket->later = After(settings.fillSeconds, [answer, settings] {
            // The fill lives on this lambda's stack, so `done` has to copy what it wants to keep;
            // the pointer is no good after the call.
            const AdFill fill = EmbeddedFill(settings);
            answer(&fill, "");
        });
        return ticket;
    }
    const nlohmann::json body = {{"network", network}, {"unit", unit}, {"format", format}};
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = settings.serverUrl;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body.dump();
    // A fill that takes longer is no use to a player waiting for a video.
    request.timeoutSeconds = kAnswerSeconds;
    request.connectTimeoutSeconds = kAnswerSeconds;
    // The same limit as in ParseAnswer, given to the HTTP client so that it applies to the
    // transfer too.
    request.maxBodyBytes = kMaxAnswerBytes;
    auto& http = client ? *client : engine::HttpClient::Shared();
    ticket->http = http.Send(std::move(request), [answer, settings](const engine::HttpResponse& response) {
        // A failed request is answered here, and its body is never parsed.
        if (!response.Ok()) {
            answer(nullptr, "the ad server did not answer (" + response.error + ")");
            return;
        }
        std::string error;
        const auto fill = ParseAnswer(response.body, settings, error);
        // With no fill the pointer is null and `error` holds ParseAnswer's reason, so `done` tells
        // the two cases apart by the pointer.
        answer(fill ? &*fill : nullptr, error);
    });
    return ticket;
}

}  // namespace platform
