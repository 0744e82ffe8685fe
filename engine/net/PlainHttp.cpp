// Scheme and host of an address, read just far enough to tell the loopback.
#include "engine/net/PlainHttp.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string Scheme(std::string_view url) {
    const auto end = url.find("://");
    return end == std::string_view::npos ? std::string() : Lower(url.substr(0, end));
}

std::string Host(std::string_view url) {
    const auto start = url.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view authority = url.substr(start + 3);
    // With no delimiter, find_first_of gives npos and the whole rest is kept.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    // An IPv6 host keeps its brackets, since its own colons would otherwise be taken for the port:
    // "[::1]:8080" gives "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the host is
    // empty.
    if (!authority.empty() && authority.front() == '[') return Lower(authority.substr(0, authority.find(']') + 1));
    return Lower(authority.substr(0, authority.find(':')));
}

}  // namespace

bool IsLoopbackUrl(std::string_view url) {
    const std::string host = Host(url);
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, as a plain dotted address.
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

bool IsPlainHttpOffLoopback(std::string_view url) { return Scheme(url) == "http" && !IsLoopbackUrl(url); }

void WarnOnceIfPlainHttp(std::string_view what, std::string_view url) {
    static std::set<std::string, std::less<>> warned;
    if (!IsPlainHttpOffLoopback(url) || warned.count(what)) return;
    warned.emplace(what);
    LogWarning(std::string(what) + " " + UrlForLog(url) +
               " is plain http to another machine: what it carries can be read on the way");
}

}  // namespace engine
