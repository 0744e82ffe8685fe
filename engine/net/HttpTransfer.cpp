// One request's curl set-up, answer collection and completion.
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cctype>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"

namespace engine {

namespace {

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        // Header names are compared without regard to case, so "content-type" set by a caller
        // counts as "Content-Type". The size check comes first because the comparison walks both
        // names by the length of the key.
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                   std::tolower(static_cast<unsigned char>(b)); })) {
            return true;
        }
    }
    return false;
}

// curl takes a long: a time beyond a day, or one that is no number, is held
// to a day, never converted past what a long holds. 0 stays "no limit".
long Milliseconds(double seconds) {
    constexpr double kLongestSeconds = 24 * 60 * 60;
    // The NaN test has to be separate, since NaN compares false with everything and would slip
    // past the limit. A day is 86,400,000 ms, which fits even a 32-bit long; 1.5 s becomes 1500,
    // and a negative time becomes 0.
    if (std::isnan(seconds) || seconds > kLongestSeconds) seconds = kLongestSeconds;
    return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0L;
}

std::filesystem::path TempFileFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    // The first download to "map.bin" writes "map.bin.part1", the next one in this process ends in
    // ".part2", so two downloads of one target never share a file. Staying in the target's
    // directory lets the final step be a plain rename.
    auto name = target.filename().string() + ".part" + std::to_string(++counter);
    return target.parent_path() / name;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, Callback done)
    : request_(std::move(request)), done_(std::move(done)) {}

HttpTransfer::~HttpTransfer() {
    // The easy handle goes first because it still points at the header list, which curl does not
    // copy.
    if (easy_) curl_easy_cleanup(easy_);
    if (headerList_) curl_slist_free_all(headerList_);
    if (file_) std::fclose(file_);
    // The name is still set only if the file was never renamed onto its target, so a failed,
    // aborted or dropped download leaves no partial file behind. The file is closed above before
    // it is removed.
    if (!tempFile_.empty()) {
        std::error_code ec;
        std::filesystem::remove(tempFile_, ec);
    }
}

void HttpTransfer::Fail(std::string error) {
    // BuildResponse looks at this text before anything else and returns with status 0, so it never
    // touches an easy handle that may be null.
    earlyError_ = std::move(error);
    finished_ = true;
}

bool HttpTransfer::Prepare() {
    easy_ = curl_easy_init();
    if (!easy_) {
        Fail("could not create a transfer");
        return false;
    }
    if (!request_.downloadTo.empty()) {
        std::error_code ec;
        if (auto parent = request_.downloadTo.parent_path(); !parent.empty()) {
            // The result in `ec` is not looked at: if the directory could not be made, the fopen
            // below fails and reports it.
            std::filesystem::create_directories(parent, ec);
        }
        tempFile_ = TempFileFor(request_.downloadTo);
        file_ = std::fopen(tempFile_.c_str(), "wb");
        if (!file_) {
            // No file was opened, so the destructor must have nothing to remove.
            tempFile_.clear();
            Fail("cannot write " + request_.downloadTo.string());
            return false;
        }
    }

    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    // curl keeps raw pointers to this object and to its error buffer, so the transfer must stay at
    // one address for as long as the easy handle lives.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // The same two schemes are allowed for the first address and for redirects, so a server cannot
    // send the client on to a file or another protocol.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeoutSeconds));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.connectTimeoutSeconds));
    // An answer that announces more than the cap is refused before its body arrives.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBodyBytes));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

    switch (request_.method) {
    case HttpMethod::Get:
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        break;
    case HttpMethod::Post:
    case HttpMethod::Put:
        // PUT goes out through curl's POST path, with the body held in memory, and only the method
        // name is replaced.
        if (request_.method == HttpMethod::Put) curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        // curl reads the body from this pointer without copying it, so request_.body must not
        // change until the transfer ends. The explicit size lets it contain zero bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // curl would otherwise label the raw body as a form.
        if (!HasHeader(request_.headers, "Content-Type")) {
            // A name with nothing after the colon tells curl to leave out the header it would add
            // by itself.
            headerList_ = curl_slist_append(headerList_, "Content-Type:");
        }
        break;
    }
    for (const auto& [name, value] : request_.headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        auto line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (headerList_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

size_t HttpTransfer::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    // Returning a count other than the one offered makes curl end the transfer with a write error.
    // This is how an abort, the size cap and a full disk stop a running answer.
    if (transfer->aborted_) return 0;
    // One that sends more than it announced (or announced nothing) stops at the cap.
    transfer->received_ += bytes;
    // A body of exactly the cap passes. With a cap of 100 and 90 bytes received, a chunk of 20
    // brings the count to 110 and is refused whole, so nothing of it is stored.
    if (transfer->received_ > transfer->request_.maxBodyBytes) {
        transfer->tooLarge_ = true;
        return 0;
    }
    if (transfer->file_) {
        if (std::fwrite(data, 1, bytes, transfer->file_) != bytes) {
            transfer->fileFailed_ = true;
            return 0;
        }
        return bytes;
    }
    transfer->body_.append(data, bytes);
    return bytes;
}

void HttpTransfer::Finish(CURLcode code) {
    code_ = code;
    finished_ = true;
}

HttpResponse HttpTransfer::BuildResponse() {
    HttpResponse response;
    if (!earlyError_.empty()) {
        response.error = earlyError_;
        return response;
    }
    // The status stays 0 if the connection failed before an answer came.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(body_);
    // The local causes are tested before curl's code: after OnWrite has returned 0, curl reports
    // only a general write error, which would hide the real reason.
    if (tooLarge_ || code_ == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(request_.maxBodyBytes) + " bytes";
        response.body.clear();
    } else if (fileFailed_) {
        response.error = "cannot write " + request_.downloadTo.string();
    } else if (code_ != CURLE_OK) {
        // curl does not fill the buffer for every error, so the general text for the code stands
        // in when it is empty.
        response.error = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code_));
    } else if (response.status >= 400) {
        response.error = "HTTP error " + std::to_string(response.status);
    }

    if (file_) {
        // fwrite buffers, so a full disk may show only when the last bytes are flushed here. The
        // close therefore counts as part of the write and comes before the rename.
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!closed && response.error.empty()) response.error = "cannot write " + request_.downloadTo.string();
        // After a 404, for example, the server's error page sits in the temporary file. It is not
        // renamed, an existing target stays as it was, and the destructor removes the page.
        if (response.error.empty()) {
            std::error_code ec;
            std::filesystem::rename(tempFile_, request_.downloadTo, ec);
            if (ec) {
                response.error = "cannot move download to " + request_.downloadTo.string() + ": " + ec.message();
            } else {
                // The temporary name no longer exists; clearing it tells the destructor that there
                // is nothing to remove.
                tempFile_.clear();
            }
        }
    }
    return response;
}

void HttpTransfer::Deliver() {
    if (delivered_) return;
    // Set before the callback runs, so a handle asked from inside it already reports the request
    // as inactive, and a nested call returns at once.
    delivered_ = true;
    HttpResponse response = BuildResponse();
    // Tested only after the response is built, because building it also moves a download into
    // place, which must happen without a callback too.
    if (!done_) return;
    try {
        done_(response);
    } catch (const std::exception& e) {
        LogError("HTTP callback for " + UrlForLog(request_.url) + " failed: " + e.what());
    } catch (...) {
        LogError("HTTP callback for " + UrlForLog(request_.url) + " failed");
    }
}

}  // namespace engine
