// Plain http leaves everything it carries readable on the way: fine on the
// player's own machine (loopback), not towards any other host.
#pragma once

#include <string_view>

namespace engine {

// The host part of an http(s) address is "localhost", 127.x.x.x or [::1].
bool IsLoopbackUrl(std::string_view url);
// The address is plain http to a host other than the loopback.
bool IsPlainHttpOffLoopback(std::string_view url);
// Logs once per run and per `what` (a setting's name) when the address is
// plain http to a host other than the loopback.
void WarnOnceIfPlainHttp(std::string_view what, std::string_view url);

}  // namespace engine
