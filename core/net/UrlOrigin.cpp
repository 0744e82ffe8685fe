// Strict origin parsing of http(s) addresses.
#include "core/net/UrlOrigin.h"

#include <cctype>

namespace Pavane::Quillet::Util {

namespace {

// Reduces an http(s) address to scheme, host and port so that two addresses can be compared. Parse
// cuts the text at "://" and at the first '/', '?' or '#', splits host from port, and gives
// nullopt for whatever it does not recognise. Scheme and host are lower-cased, so letter case does
// not matter.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

std::optional<int> ParsePort(std::string_view digits) {
    // At most five digits keeps the sum below 100000, so the int cannot overflow; 65535 is
    // enforced afterwards.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port == 0 || port > 65535) return std::nullopt;
    return port;
}

}  // namespace

std::optional<UrlOrigin> UrlOrigin::Parse(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    UrlOrigin origin;
    origin.scheme = Lower(url.substr(0, schemeEnd));
    if (origin.scheme == "http") {
        // The default port stands unless the address names one.
        origin.port = 80;
    } else if (origin.scheme == "https") {
        origin.port = 443;
    } else {
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));

    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        // An IPv6 literal: "[::1]" or "[::1]:8080".
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // The brackets stay part of the host: "[::1]:8080" gives host "[::1]" and port "8080".
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
            if (port.empty()) return std::nullopt;
        }
        for (char c : host.substr(1, host.size() - 2)) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return std::nullopt;
        }
    } else {
        // Splits at the first colon; a second one lands in the port and fails ParsePort. So does
        // "user:pw@host", whose port would be "pw@host".
        const auto colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return std::nullopt;
        }
        // No user info, no backslashes, no spaces: only plain host names.
        for (char c : host) {
            if (!IsHostChar(c)) return std::nullopt;
        }
    }
    if (host.empty() || host == "[]") return std::nullopt;
    if (!port.empty()) {
        auto number = ParsePort(port);
        if (!number) return std::nullopt;
        origin.port = *number;
    }
    origin.host = Lower(host);
    // One trailing dot is dropped, so "name." equals "name"; a host of just "." becomes empty and
    // is refused below.
    if (!origin.host.empty() && origin.host.back() == '.') origin.host.pop_back();
    if (origin.host.empty()) return std::nullopt;
    return origin;
}

}  // namespace Pavane::Quillet::Util
