// What the shared service core answers when asked whether it can run: the
// analytics, push-messaging and remote-configuration stand-ins all wait on it.
#pragma once

#include <string_view>

namespace platform {

enum class DependencyStatus : int {
    Available = 0,
    // The services are switched off in the settings.
    UnavailableDisabled = 1,
    UnavailableOther = 2,
};

std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace platform
