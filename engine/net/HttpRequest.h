// One HTTP request as the client sends it: method, address, headers, body,
// time-outs and, for downloads, the file the body goes to.
#pragma once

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
};

}  // namespace engine
