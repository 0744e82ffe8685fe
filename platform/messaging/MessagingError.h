// How a task of the push-messaging service fails: a messaging error of the
// service's own (with its code) or a cancellation.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

enum class MessagingErrorCode { Unknown, InvalidArgument, ServerUnavailable, Internal, NoToken };

// The code's name as the service spells it ("InvalidArgument").
const char* MessagingErrorName(MessagingErrorCode code);

class MessagingException : public std::runtime_error {
public:
    MessagingException(MessagingErrorCode code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    MessagingErrorCode Code() const { return code_; }

private:
    MessagingErrorCode code_;
};

// The task was dropped before it could end: the service stopped meanwhile.
class MessagingCanceled : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
