/*
 * Checks an address against a short list of schemes, then passes it to the replacement opener if
 * one is set and to SDL otherwise. Both paths come after the check, so a replacement sees accepted
 * addresses only.
 */
#include "platform/url/UrlOpener.h"

#include <SDL2/SDL.h>

#include "engine/base/Log.h"

namespace platform {
namespace {

bool OpenWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::LogError(std::string("The desktop could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

UrlOpener::Opener& CurrentOpener() {
    static UrlOpener::Opener opener;
    return opener;
}

// Lowers ASCII letters of the text alone, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    // Unsigned, so bytes from 0x80 up pass instead of comparing as negative.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F || c == ' ') return false;
    }
    for (std::string_view scheme : {"https://", "http://", "mailto:"}) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        engine::LogError("Not an address the game opens: " + url);
        return false;
    }
    engine::LogInfo("Opening " + url);
    const Opener& opener = CurrentOpener();
    return opener ? opener(url) : OpenWithSdl(url);
}

void UrlOpener::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace platform
