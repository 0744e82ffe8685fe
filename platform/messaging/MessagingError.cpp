#include "platform/messaging/MessagingError.h"

namespace platform {

const char* MessagingErrorName(MessagingErrorCode code) {
    switch (code) {
        case MessagingErrorCode::Unknown: return "Unknown";
        case MessagingErrorCode::InvalidArgument: return "InvalidArgument";
        case MessagingErrorCode::ServerUnavailable: return "ServerUnavailable";
        case MessagingErrorCode::Internal: return "Internal";
        case MessagingErrorCode::NoToken: return "NoToken";
    }
    return "Unknown";
}

}  // namespace platform
