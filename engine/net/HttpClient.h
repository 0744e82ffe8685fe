// HTTP over libcurl's multi interface, advanced only by Pump(), which the frame
// loop's HTTP phase calls once per frame on the main thread. Nothing here runs
// a thread of its own, and every callback runs inside Pump(), never inside the
// call that started the request. TLS peers and host names are always verified.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/WavSound.h"

namespace engine {

class HttpTransfer;
class Texture;

class HttpClient {
public:
    using ResponseCallback = std::function<void(const HttpResponse&)>;
    // The texture (or sound) is null whenever the response carries an error.
    using TextureCallback = std::function<void(const HttpResponse&, std::shared_ptr<Texture>)>;
    using AudioCallback = std::function<void(const HttpResponse&, std::shared_ptr<const WavSound>)>;

    HttpClient();
    // Requests still in flight are dropped without their callbacks.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The game's client, pumped by the frame loop.
    static HttpClient& Shared();

    HttpHandle Send(HttpRequest request, ResponseCallback done);

    // The body arrives as raw bytes: text and binary answers alike.
    HttpHandle Get(std::string url, ResponseCallback done, HttpHeaders headers = {});
    HttpHandle PostJson(std::string url, std::string json, ResponseCallback done, HttpHeaders headers = {});
    HttpHandle Put(std::string url, std::string body, ResponseCallback done, HttpHeaders headers = {});
    // The body goes to `file` (temporary file, renamed when complete).
    HttpHandle Download(std::string url, std::filesystem::path file, ResponseCallback done);
    // A PNG or JPEG answer decoded into a texture (named after the address).
    HttpHandle GetTexture(std::string url, TextureCallback done);
    // A WAV answer decoded into PCM samples.
    HttpHandle GetAudio(std::string url, AudioCallback done);

    // Advances every transfer without blocking and runs the callbacks of the
    // ones that ended, in the order they ended.
    void Pump();
    // Requests whose callbacks have not yet run (aborted ones excluded).
    std::size_t ActiveCount() const;
    void AbortAll();

    // The time-out of the convenience calls above; Send uses the request's own.
    void SetDefaultTimeout(double seconds) { defaultTimeoutSeconds_ = seconds; }

private:
    HttpRequest MakeRequest(HttpMethod method, std::string url, HttpHeaders headers) const;
    void Remove(HttpTransfer& transfer);

    void* multi_ = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> transfers_;
    double defaultTimeoutSeconds_ = 60.0;
};

}  // namespace engine
