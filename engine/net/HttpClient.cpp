// The multi handle, the list of transfers and the per-frame pump.
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <mutex>

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/net/HttpTransfer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// libcurl's global set-up has to run before its other calls, and once however many clients are
// built. A failure is logged and not tried again.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) LogError("HTTP: curl_global_init failed");
    });
}

}  // namespace

HttpClient::HttpClient() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) LogError("HTTP: could not create the transfer pool");
}

// Handles leave the pool before the client lets go of its transfers, and the pool itself is
// cleaned up last, the order libcurl asks for.
HttpClient::~HttpClient() {
    for (auto& transfer : transfers_) Remove(*transfer);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::Remove(HttpTransfer& transfer) {
    if (multi_ && transfer.Easy()) curl_multi_remove_handle(Multi(multi_), transfer.Easy());
}

// Never calls `done` itself. A request that could not be started is listed like the others, so the
// caller has its handle before the next Pump reports the failure.
HttpHandle HttpClient::Send(HttpRequest request, ResponseCallback done) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(done));
    if (transfer->Prepare()) {
        if (!multi_ || curl_multi_add_handle(Multi(multi_), transfer->Easy()) != CURLM_OK) {
            // Keep the handle out of the pool; the pump reports the failure.
            transfer->Finish(CURLE_FAILED_INIT);
        }
    }
    transfers_.push_back(transfer);
    return HttpHandle(transfer);
}

// The default timeout is read when the request is made, so a later change does not reach requests
// already sent. A request passed straight to Send keeps its own timeout.
HttpRequest HttpClient::MakeRequest(HttpMethod method, std::string url, HttpHeaders headers) const {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.timeoutSeconds = defaultTimeoutSeconds_;
    return request;
}

HttpHandle HttpClient::Get(std::string url, ResponseCallback done, HttpHeaders headers) {
    return Send(MakeRequest(HttpMethod::Get, std::move(url), std::move(headers)), std::move(done));
}

HttpHandle HttpClient::PostJson(std::string url, std::string json, ResponseCallback done, HttpHeaders headers) {
    auto request = MakeRequest(HttpMethod::Post, std::move(url), std::move(headers));
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = std::move(json);
    return Send(std::move(request), std::move(done));
}

HttpHandle HttpClient::Put(std::string url, std::string body, ResponseCallback done, HttpHeaders headers) {
    auto request = MakeRequest(HttpMethod::Put, std::move(url), std::move(headers));
    request.body = std::move(body);
    return Send(std::move(request), std::move(done));
}

HttpHandle HttpClient::Download(std::string url, std::filesystem::path file, ResponseCallback done) {
    auto request = MakeRequest(HttpMethod::Get, std::move(url), {});
    request.downloadTo = std::move(file);
    return Send(std::move(request), std::move(done));
}

HttpHandle HttpClient::GetTexture(std::string url, TextureCallback done) {
    // Copied before `url` is moved into Get; the texture is named after its address.
    std::string name = url;
    return Get(std::move(url), [done = std::move(done), name = std::move(name)](const HttpResponse& response) {
        if (!done) return;
        if (!response.Ok()) return done(response, nullptr);
        auto texture = Texture::FromMemory(response.body.data(), response.body.size(), name);
        // The response is const, so the decoding error goes into a copy. The callback then gets a
        // null texture together with the error, though the transfer itself succeeded.
        HttpResponse decoded = response;
        if (!texture) decoded.error = "the answer is no picture";
        done(decoded, std::move(texture));
    });
}

HttpHandle HttpClient::GetAudio(std::string url, AudioCallback done) {
    // As with textures, a failed transfer is passed on undecoded, and a decoding error is written
    // to a copy of the response.
    return Get(std::move(url), [done = std::move(done)](const HttpResponse& response) {
        if (!done) return;
        if (!response.Ok()) return done(response, nullptr);
        HttpResponse decoded = response;
        auto sound = WavSound::Decode(response.body, decoded.error);
        done(decoded, std::move(sound));
    });
}

// Runs in a fixed order: drop aborted transfers, collect the ended ones, take them out of the pool
// and the list, and only then call back. Requests move forward only while this is called, since
// curl_multi_perform does the work available now and returns without waiting.
void HttpClient::Pump() {
    // Aborted transfers leave without a word.
    std::erase_if(transfers_, [this](const std::shared_ptr<HttpTransfer>& transfer) {
        if (!transfer->Aborted()) return false;
        Remove(*transfer);
        return true;
    });
    if (transfers_.empty()) return;

    std::vector<std::shared_ptr<HttpTransfer>> ended;
    // Failures found while building a request come first: they ended earliest.
    for (auto& transfer : transfers_) {
        if (transfer->Finished()) ended.push_back(transfer);
    }
    if (multi_) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* raw = nullptr;
            // `raw` is only compared with the listed transfers, never followed, so a message that
            // matches none of them is skipped.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
            auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                      [raw](const auto& transfer) { return transfer.get() == raw; });
            // A transfer already finished is in `ended`; adding it again would deliver it twice.
            if (found == transfers_.end() || (*found)->Finished()) continue;
            (*found)->Finish(message->data.result);
            ended.push_back(*found);
        }
    }
    // Removed only after the message loop, because removing a handle invalidates the message that
    // libcurl returned for it.
    for (auto& transfer : ended) Remove(*transfer);
    // The list is settled before any callback runs: a Send from a callback can add to it freely,
    // and ActiveCount no longer includes the transfers being delivered.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->Finished(); });

    // Callbacks may start or abort requests; `ended` keeps these alive meanwhile.
    for (auto& transfer : ended) {
        // Asked right before each delivery, so an abort made by an earlier callback in this loop
        // still counts.
        if (!transfer->Aborted()) transfer->Deliver();
    }
}

// Includes requests that failed to start until the next Pump has reported them.
std::size_t HttpClient::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(transfers_.begin(), transfers_.end(),
                                                  [](const auto& transfer) { return !transfer->Aborted(); }));
}

// Only marks the transfers. They stay in the list and the pool until the next Pump removes them,
// so this does not disturb a loop over the list.
void HttpClient::AbortAll() {
    for (auto& transfer : transfers_) transfer->Abort();
}

}  // namespace engine
