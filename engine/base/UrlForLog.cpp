// Cutting the parts of an address that may hold secrets.
#include "engine/base/UrlForLog.h"

namespace engine {

std::string UrlForLog(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string(url);
    const auto authorityStart = scheme + 3;
    const auto authorityEnd = url.find('/', authorityStart);
    const std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
    // The last '@' ends the user info: a password may hold an '@' of its own.
    const auto at = authority.rfind('@');
    std::string out(url.substr(0, authorityStart));
    out += at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (authorityEnd != std::string_view::npos) out += url.substr(authorityEnd);
    return out;
}

}  // namespace engine
