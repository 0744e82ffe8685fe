// The state of one request inside the client: the curl easy handle, its
// header list, the answer buffer or download file, and the callback. Only the
// client creates, drives and destroys transfers; handles see them weakly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include <curl/curl.h>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpTransfer {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpTransfer(HttpRequest request, Callback done);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Builds the easy handle. On failure the transfer is already finished
    // with the error, to be delivered by the next pump like any other result.
    bool Prepare();
    CURL* Easy() const { return easy_; }

    void Abort() { aborted_ = true; }
    bool Aborted() const { return aborted_; }
    bool Finished() const { return finished_; }
    bool Delivered() const { return delivered_; }
    void Finish(CURLcode code);
    // Completes the file, builds the response and calls the callback once.
    // A callback that throws is logged; the pump goes on.
    void Deliver();

private:
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    HttpResponse BuildResponse();
    void Fail(std::string error);

    HttpRequest request_;
    Callback done_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string body_;
    std::FILE* file_ = nullptr;
    std::filesystem::path tempFile_;
    bool fileFailed_ = false;
    std::uint64_t received_ = 0;
    bool tooLarge_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    CURLcode code_ = CURLE_OK;
    std::string earlyError_;
    bool aborted_ = false;
    bool finished_ = false;
    bool delivered_ = false;
};

}  // namespace engine
