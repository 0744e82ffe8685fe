// One HTTP request as the client sends it: method, address, headers, body,
// time-outs and, for downloads, the file the body goes to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    // Sent as the raw body of POST and PUT. Without a "Content-Type" header
    // the request carries none (no form encoding is implied).
    std::string body;
    // The whole transfer, connection included; 0 waits forever.
    double timeoutSeconds = 60.0;
    double connectTimeoutSeconds = 15.0;
    // When set, the body is written to a temporary file beside this one and
    // renamed onto it only when the transfer completes without error.
    std::filesystem::path downloadTo;
    // The largest answer body taken, in memory or on disk: a transfer that
    // announces more, or sends more, is aborted the moment it passes the cap.
    std::uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
    static constexpr std::uint64_t kDefaultMaxBodyBytes = 16u << 20;
};

}  // namespace engine
