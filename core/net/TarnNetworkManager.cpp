// Request routines, the token rule and the persistent instance.
#include "core/net/TarnNetworkManager.h"

#include <utility>

#include "core/net/UrlOrigin.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleScrambler.h"
#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"
#include "engine/net/PlainHttp.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"

namespace Pavane::Quillet::Util {

namespace {

// One request in flight, held by its routine: when the routine's frame goes
// away first, the request is aborted and its answer dropped.
struct PendingRequest {
    // Runs HTTP requests as routines of one shared component. An operation starts its routine,
    // which builds the request with MakeRequest, passes it to Send, sleeps in Arrival until the
    // response is stored, then decodes the body where needed and calls the callback. The
    // PendingRequest links both sides: the client's callback fills it and the routine reads it.
    // The token is shared state, read from the preferences and attached in MakeRequest alone.
    engine::HttpHandle handle;
    std::optional<engine::HttpResponse> response;
    ~PendingRequest() { handle.Abort(); }
};

std::shared_ptr<PendingRequest> Send(engine::HttpRequest request) {
    auto pending = std::make_shared<PendingRequest>();
    std::weak_ptr<PendingRequest> weak = pending;
    // The client's callback gets a weak pointer. A shared one would keep the PendingRequest alive
    // for as long as the client holds the callback, so its destructor could not abort the request
    // when the routine goes away.
    pending->handle = engine::HttpClient::Shared().Send(std::move(request), [weak](const engine::HttpResponse& r) {
        if (auto alive = weak.lock()) alive->response = r;
    });
    return pending;
}

engine::WaitAwaiter Arrival(std::shared_ptr<PendingRequest> pending) {
    // The predicate owns a share of the request, so the response it tests exists for as long as
    // the wait does.
    return engine::WaitUntil([pending] { return pending->response.has_value(); });
}

TarnNetworkManager::Bytes ToBytes(const std::string& body) {
    return std::make_shared<const std::vector<std::uint8_t>>(body.begin(), body.end());
}

// The asset's bytes of a bundle file held in memory; null when it is no bundle.
TarnNetworkManager::Bytes DecodeBundle(const std::string& file) {
    // The header is checked before anything is skipped or descrambled. It yields the nonce, which
    // sets up the scrambler together with the key from the settings; only the bytes from
    // kDataOffset on are descrambled.
    auto nonce = engine::BundleFormat::ReadHeader(file);
    if (!nonce) return nullptr;
    std::vector<std::uint8_t> bytes(file.begin() + static_cast<std::ptrdiff_t>(engine::BundleFormat::kDataOffset),
                                    file.end());
    engine::BundleScrambler scrambler(engine::Settings::GetString(TarnNetworkManager::kScrambleKeySetting), *nonce);
    scrambler.Apply(bytes.data(), bytes.size());
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

}  // namespace

TarnNetworkManager* TarnNetworkManager::Instance() {
    // A component already marked for destruction counts as absent, so callers get a fresh one
    // instead of one about to vanish.
    if (auto* live = instance.Get(); live != nullptr && !live->IsDestroyPending()) return live;
    engine::CreateNode("TarnNetworkManager")->AddComponent<TarnNetworkManager>();
    // Relies on OnWake having set `instance` while the component was being added.
    return instance.Get();
}

void TarnNetworkManager::OnWake() {
    engine::DontDestroyOnLoad(&GetNode());
    instance = this;
}

// Replaces whatever user_token held before the first frame.
void TarnNetworkManager::OnStart() { user_token = engine::Prefs::GetString(kTokenKey, ""); }

void TarnNetworkManager::OnDestroy() {
    // Clears the handle only if it still points here: when a replacement has already woken, the
    // old component's end must not unset it.
    if (instance.Get() == this) instance.Reset();
}

bool TarnNetworkManager::isLogin() {
    // Covers a call before OnStart. An unset token means "not read yet", an empty one "read, none
    // stored", so the preferences are not read again.
    if (!user_token) user_token = engine::Prefs::GetString(kTokenKey, "");
    return !user_token->empty();
}

bool TarnNetworkManager::IsGameServer(std::string_view url) {
    const auto server = UrlOrigin::Parse(engine::Settings::GetString(kServerSetting));
    if (!server) return false;
    const auto target = UrlOrigin::Parse(url);
    // Whole parsed origins are compared, not text prefixes: a prefix test would also accept a
    // longer host name that merely starts with the server's. Default ports are filled in, so an
    // https address with port 443 written out matches one without.
    return target && *target == *server;
}

bool TarnNetworkManager::MayCarryToken(std::string_view url) {
    return IsGameServer(url) && !engine::IsPlainHttpOffLoopback(url);
}

engine::HttpRequest TarnNetworkManager::MakeRequest(engine::HttpMethod method, std::string url, bool withToken,
                                                    std::uint64_t maxAnswer) const {
    engine::HttpRequest request;
    request.method = method;
    request.timeoutSeconds = timeoutSeconds;
    // Any held token counts, the empty one included; but only the game server gets
    // it, and only where nobody on the way can read it: over https, or on this machine.
    if (withToken && user_token && IsGameServer(url)) {
        // IsGameServer already holds here, so the else branch means just one thing: plain http to
        // another machine. Requests to foreign hosts skip the warning.
        if (MayCarryToken(url)) {
            request.headers.emplace_back("authorization", *user_token);
        } else {
            engine::WarnOnceIfPlainHttp(kServerSetting, url);
        }
    }
    request.maxBodyBytes = maxAnswer;
    // Moved last, because the checks above still read url.
    request.url = std::move(url);
    return request;
}

// ---- operations ----

void TarnNetworkManager::Get(std::string url, TextResult actionResult, bool) {
    StartRoutine(_Get(std::move(url), std::move(actionResult)));
}
void TarnNetworkManager::GetBytes(std::string url, BytesResult actionResult) {
    StartRoutine(_GetBytes(std::move(url), std::move(actionResult)));
}
void TarnNetworkManager::GetTexture(std::string url, TextureResult actionResult) {
    StartRoutine(_GetTexture(std::move(url), std::move(actionResult)));
}
void TarnNetworkManager::GetAssetBundle(std::string url, BytesResult actionResult) {
    StartRoutine(_GetAssetBundle(std::move(url), std::move(actionResult)));
}
void TarnNetworkManager::GetAudioClip(std::string url, AudioResult actionResult) {
    StartRoutine(_GetAudioClip(std::move(url), std::move(actionResult)));
}
void TarnNetworkManager::Post(std::string serverURL, std::string data, TextResult actionResult) {
    StartRoutine(_Post(std::move(serverURL), std::move(data), std::move(actionResult)));
}
void TarnNetworkManager::UploadByPut(std::string url, std::vector<std::uint8_t> contentBytes,
                                     UploadResult actionResult) {
    StartRoutine(_UploadByPut(std::move(url), std::move(contentBytes), std::move(actionResult)));
}

// ---- routines ----
// Each holds its request until the answer is in, then reports it once.

engine::Routine TarnNetworkManager::_Get(std::string url, TextResult actionResult) {
    // The parameters are taken by value, so they live in the routine's frame across the wait,
    // after the caller's own strings are gone.
    const auto pending = Send(MakeRequest(engine::HttpMethod::Get, std::move(url), true));
    co_await Arrival(pending);
    // Arrival has returned, so the optional is filled; the reference stays valid because `pending`
    // is held to the end of the routine.
    const engine::HttpResponse& response = *pending->response;
    // Calling an empty std::function would throw.
    if (!actionResult) co_return;
    if (response.Ok()) {
        actionResult(false, response.body);
    } else {
        actionResult(true, response.error);
    }
}

engine::Routine TarnNetworkManager::_GetBytes(std::string url, BytesResult actionResult) {
    // Sent without the token, and with the binary cap of 32 MiB in place of the default 1 MiB for
    // text.
    const auto pending = Send(MakeRequest(engine::HttpMethod::Get, std::move(url), false, kMaxBinaryAnswer));
    co_await Arrival(pending);
    const engine::HttpResponse& response = *pending->response;
    if (!actionResult) co_return;
    if (response.Ok()) {
        actionResult(false, {}, ToBytes(response.body));
    } else {
        actionResult(true, response.error, nullptr);
    }
}

engine::Routine TarnNetworkManager::_GetTexture(std::string url, TextureResult actionResult) {
    // Copied before url is moved into the request; the texture is named after it.
    const std::string name = url;
    const auto pending = Send(MakeRequest(engine::HttpMethod::Get, std::move(url), false, kMaxBinaryAnswer));
    co_await Arrival(pending);
    const engine::HttpResponse& response = *pending->response;
    // Without a callback the routine ends here and the picture is never decoded.
    if (!actionResult) co_return;
    if (!response.Ok()) {
        actionResult(true, response.error, nullptr);
        co_return;
    }
    // A successful transfer can still end as an error: a body that does not decode is reported
    // with the flag set and a null texture.
    auto texture = engine::Texture::FromMemory(response.body.data(), response.body.size(), name);
    if (texture) {
        actionResult(false, {}, std::move(texture));
    } else {
        actionResult(true, "the answer is no picture", nullptr);
    }
}

engine::Routine TarnNetworkManager::_GetAssetBundle(std::string url, BytesResult actionResult) {
    const auto pending = Send(MakeRequest(engine::HttpMethod::Get, std::move(url), false, kMaxBinaryAnswer));
    co_await Arrival(pending);
    const engine::HttpResponse& response = *pending->response;
    if (!actionResult) co_return;
    if (!response.Ok()) {
        actionResult(true, response.error, nullptr);
        co_return;
    }
    // Null means the header was not recognised, which is reported as a failure although the
    // transfer succeeded.
    auto bytes = DecodeBundle(response.body);
    if (bytes) {
        actionResult(false, {}, std::move(bytes));
    } else {
        actionResult(true, "the answer is no bundle", nullptr);
    }
}

engine::Routine TarnNetworkManager::_GetAudioClip(std::string url, AudioResult actionResult) {
    const auto pending = Send(MakeRequest(engine::HttpMethod::Get, std::move(url), false, kMaxBinaryAnswer));
    co_await Arrival(pending);
    const engine::HttpResponse& response = *pending->response;
    if (!actionResult) co_return;
    if (!response.Ok()) {
        actionResult(true, response.error, nullptr);
        co_return;
    }
    std::string error;
    // On failure the callback receives the text the decoder leaves in `error`.
    auto clip = engine::WavSound::Decode(response.body, error);
    if (clip) {
        actionResult(false, {}, std::move(clip));
    } else {
        actionResult(true, error, nullptr);
    }
}

engine::Routine TarnNetworkManager::_Post(std::string serverURL, std::string data, TextResult actionResult) {
    // Logged before serverURL is moved into the request, and through UrlForLog instead of as it
    // stands.
    engine::LogInfo("try to post:" + engine::UrlForLog(serverURL));
    auto request = MakeRequest(engine::HttpMethod::Post, std::move(serverURL), true);
    // Goes in front of the "authorization" header, if MakeRequest added one.
    request.headers.insert(request.headers.begin(), {"Content-Type", "application/json"});
    request.body = std::move(data);
    const auto pending = Send(std::move(request));
    co_await Arrival(pending);
    const engine::HttpResponse& response = *pending->response;
    // A refused connection has no answer text: say why instead of an empty line.
    if (!response.Ok()) engine::LogError(response.body.empty() ? response.error : response.body);
    // Tested after the error log, so a failed post without a callback still leaves a line. The log
    // prefers the answer body, while the callback gets the transfer's error.
    if (!actionResult) co_return;
    if (response.Ok()) {
        actionResult(false, response.body);
    } else {
        actionResult(true, response.error);
    }
}

engine::Routine TarnNetworkManager::_UploadByPut(std::string url, std::vector<std::uint8_t> contentBytes,
                                                 UploadResult actionResult) {
    auto request = MakeRequest(engine::HttpMethod::Put, std::move(url), false);
    // An empty content type: the bytes are sent as they are.
    request.headers.emplace_back("Content-Type", "");
    // The body is a std::string used as a byte container; zero bytes are kept, as the length comes
    // from the range.
    request.body.assign(contentBytes.begin(), contentBytes.end());
    const auto pending = Send(std::move(request));
    co_await Arrival(pending);
    // Only success or failure is passed on; the answer's text is dropped.
    if (actionResult) actionResult(!pending->response->Ok());
}

}  // namespace Pavane::Quillet::Util
