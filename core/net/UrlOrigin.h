// The origin of an http(s) address: scheme, host and port. Used to decide
// whether a request goes to the game server, so parsing is strict: anything
// unusual in the authority (user info, stray characters) gives no origin.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pavane::Quillet::Util {

struct UrlOrigin {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // lower case, without a trailing dot
    int port = 0;        // the scheme's default when the address names none

    static std::optional<UrlOrigin> Parse(std::string_view url);
    bool operator==(const UrlOrigin&) const = default;
};

}  // namespace Pavane::Quillet::Util
