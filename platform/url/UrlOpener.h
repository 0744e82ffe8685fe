// Hands a web address or a mail link to the desktop (the browser, the mail
// program) through SDL. Only http, https and mailto addresses are handed on:
// the game opens nothing else, and an address from a settings file should not
// be able to launch a local file or program. What the desktop then does, or
// whether anything answers, is the desktop's.
//
// Tests and headless runs put an opener of their own in place, so nothing
// leaves the process:
//   platform::UrlOpener::SetOpener([&](const std::string& url) { opened.push_back(url); return true; });
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class UrlOpener {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // False when the address is refused (logged) or the desktop reports a failure.
    static bool Open(const std::string& url);
    // Replaces the desktop's opener; an empty one puts SDL's back.
    static void SetOpener(Opener opener);
    // An http, https or mailto address without control characters.
    static bool IsOpenable(std::string_view url);
};

}  // namespace platform
