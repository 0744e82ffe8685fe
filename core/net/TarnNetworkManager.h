// The game's HTTP requests as engine routines on one persistent component:
// GET of text, bytes, a texture, a bundle and a WAV clip, POST of JSON and an
// upload by PUT. Each routine sends one request, waits for it, calls its
// callback once and lets the request go; a missing callback is skipped.
//
// The player's token ("user_token" in the preferences, read on the
// component's first frame) rides as the "authorization" header on GET and
// POST, but only to the game server: an address whose origin (scheme, host,
// port) is that of the "server.base_url" setting, and only over https or to
// this machine. Other hosts never see it, plain http to another machine does
// not carry it (said once in the log), and it is never logged.
//
// Answers are capped: text (GET, POST) at kMaxTextAnswer, the binary GETs
// (bytes, texture, bundle, clip) at kMaxBinaryAnswer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/WavSound.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Texture;
}

namespace Pavane::Quillet::Util {

class TarnNetworkManager : public engine::Cloneable<TarnNetworkManager> {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    // The error flag is true when the request failed; the text is then the
    // transfer's error, never the answer body.
    using TextResult = std::function<void(bool isError, const std::string& text)>;
    // On success the error text is empty; on failure the result is null.
    using BytesResult = std::function<void(bool isError, const std::string& error, Bytes bytes)>;
    using TextureResult =
        std::function<void(bool isError, const std::string& error, std::shared_ptr<engine::Texture> texture)>;
    using AudioResult =
        std::function<void(bool isError, const std::string& error, std::shared_ptr<const engine::WavSound> clip)>;
    using UploadResult = std::function<void(bool isError)>;

    static constexpr const char* kTokenKey = "user_token";
    static constexpr std::uint64_t kMaxTextAnswer = 1u << 20;
    static constexpr std::uint64_t kMaxBinaryAnswer = 32u << 20;
    static constexpr const char* kServerSetting = "server.base_url";
    // Undoes the scrambling of bundles fetched with GetAssetBundle.
    static constexpr const char* kScrambleKeySetting = "patch.scramble_key_secret";

    // The shared component; made on a new persistent node "TarnNetworkManager"
    // when there is none (needs a live engine).
    static TarnNetworkManager* Instance();

    // Unset until the component's first frame; then the stored token (empty when none is stored).
    std::optional<std::string> user_token;
    // The time-out of every request.
    double timeoutSeconds = 60.0;

    // `isRealUrl` has no effect; it stays for the callers that pass it.
    void Get(std::string url, TextResult actionResult, bool isRealUrl = false);
    void GetBytes(std::string url, BytesResult actionResult);
    void GetTexture(std::string url, TextureResult actionResult);
    // The body is a bundle file; the result is the asset's bytes, descrambled.
    void GetAssetBundle(std::string url, BytesResult actionResult);
    // The body is decoded as WAV.
    void GetAudioClip(std::string url, AudioResult actionResult);
    void Post(std::string serverURL, std::string data, TextResult actionResult);
    void UploadByPut(std::string url, std::vector<std::uint8_t> contentBytes, UploadResult actionResult);

    // The routines behind the operations, to start on the component directly.
    engine::Routine _Get(std::string url, TextResult actionResult);
    engine::Routine _GetBytes(std::string url, BytesResult actionResult);
    engine::Routine _GetTexture(std::string url, TextureResult actionResult);
    engine::Routine _GetAssetBundle(std::string url, BytesResult actionResult);
    engine::Routine _GetAudioClip(std::string url, AudioResult actionResult);
    engine::Routine _Post(std::string serverURL, std::string data, TextResult actionResult);
    engine::Routine _UploadByPut(std::string url, std::vector<std::uint8_t> contentBytes, UploadResult actionResult);

    // Reads the stored token when none is held; true when it is not empty.
    bool isLogin();

    // Whether `url` has the origin of the "server.base_url" setting. False
    // when the setting is empty or either address has no plain origin.
    static bool IsGameServer(std::string_view url);
    // Whether a request to `url` carries the token: the game server, over
    // https or on this machine.
    static bool MayCarryToken(std::string_view url);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::HttpRequest MakeRequest(engine::HttpMethod method, std::string url, bool withToken,
                                    std::uint64_t maxAnswer = kMaxTextAnswer) const;

    static inline engine::Handle<TarnNetworkManager> instance;
};

}  // namespace Pavane::Quillet::Util
