// The outcome of one HTTP request, handed to its callback.
#pragma once

#include <string>

namespace engine {

struct HttpResponse {
    // The HTTP status, 0 when no answer arrived.
    long status = 0;
    // The answer body as raw bytes (empty for a download to a file). On an
    // HTTP error it still holds what the server sent, for logging.
    std::string body;
    // Empty on success. A network failure, a time-out, status 400 or above,
    // a local file failure or an undecodable body each set it.
    std::string error;

    bool Ok() const { return error.empty(); }
};

}  // namespace engine
