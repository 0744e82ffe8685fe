// A weak handle on a request in flight: it can abort the request and tell
// whether it is still running. Dropping the handle does not stop the request.
#pragma once

#include <memory>

namespace engine {

class HttpTransfer;

class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(std::weak_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

    // Stops the request; its callback is never called. Safe on a finished,
    // aborted or empty handle, and from inside any request's callback.
    void Abort();
    // True until the request's callback has run or it was aborted.
    bool Active() const;

private:
    std::weak_ptr<HttpTransfer> transfer_;
};

}  // namespace engine
